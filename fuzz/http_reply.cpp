// Damaged HTTP replies, arriving in pieces of any size.
#include "shell/http/http_reply.h"
#include "input_file.h"

using Outcome = Lark::HttpReply::Outcome;

namespace {

Lark::HttpReply Answer(std::string_view bytes, size_t pieceSize) {
    Lark::HttpReply reply;
    for (size_t start = 0; start < bytes.size(); start += pieceSize)
        reply.Receive(bytes.substr(start, pieceSize));
    reply.Finish();
    return reply;
}

}  // namespace

/// The first byte says in what pieces the rest arrives.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Lark::HttpReply whole = Answer(bytes, bytes.size() + 1);
    const Lark::HttpReply pieces = Answer(bytes, data[0] % 16 + 1);

    fuzz::Require(whole.outcome != Outcome::Incomplete, "an answer is settled once the server has closed");
    fuzz::Require(whole.outcome == pieces.outcome && whole.content == pieces.content,
                  "the answer does not depend on how its bytes arrive");
    return 0;
}
