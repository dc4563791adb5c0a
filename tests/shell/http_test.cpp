#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "shell/http/http_transfer.h"
#include "shell/probe_app.h"

namespace test {
namespace {

using namespace Lark;
using Result = HTTPTransferResult;

constexpr const char* kRequest = "GET / HTTP/1.1\r\n\r\n";

/// A port on the loopback address. It refuses connections until it is given an answer.
class Server {
public:
    Server() {
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof place;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&place), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&place), &size);
        address = "127.0.0.1:" + std::to_string(ntohs(place.sin_port));
    }
    ~Server() { close(listener); }

    void Listen() const { listen(listener, 1); }

    /// Sends the answer with a pause at each '|', and hangs up.
    void Answer(const std::string& answer) {
        Listen();
        thread = std::jthread([this, answer] {
            const int connection = accept(listener, nullptr, nullptr);
            char request[100];
            EXPECT_EQ(std::string(request, recv(connection, request, sizeof request, 0)), kRequest);
            for (const std::string& piece : SplitAtBars(answer)) {
                send(connection, piece.data(), piece.size(), MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::milliseconds(15));
            }
            close(connection);
        });
    }

    std::string address;

private:
    static std::vector<std::string> SplitAtBars(const std::string& text) {
        std::vector<std::string> pieces(1);
        for (const char c : text) c == '|' ? void(pieces.emplace_back()) : pieces.back().push_back(c);
        return pieces;
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread thread;
};

Result Fetch(HTTPTransfer& transfer, const std::string& address) {
    transfer.SendRequestString(address, kRequest);
    transfer.WaitFor();
    return transfer.GetResultCode();
}

TEST(Http, SplitsAddresses) {
    EXPECT_EQ(HttpAddress::Parse("name:8080/x"), (HttpAddress{"", "name", 8080, "/x"}));
    EXPECT_EQ(HttpAddress::Parse("http://name"), (HttpAddress{"http", "name", 80, "/"}));
    EXPECT_EQ(HttpAddress::Parse("//name/a:b"), (HttpAddress{"", "name", 80, "/a:b"}));
}

TEST(Http, JudgesEveryKindOfAnswer) {
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string page(1000, 'x');
    const std::string chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    const std::tuple<std::string, Result, std::string> cases[] = {
        {ok + "Content-Le|ngth: 5\r|\n\r\nhe|llo, and more", Result::Done, "hello"},
        {ok + "content-length: 0\r\n\r\nmore", Result::Done, ""},
        {ok + "\r\n" + page + "|" + page, Result::Done, page + page},
        {chunked + "4\r\nab|cd\r|\nA \r\n0123456789\r\n0\r\n\r\n", Result::Done, "abcd0123456789"},
        {"HTTP/1.0 404 Not Found\r\n\r\n", Result::NotFound, ""},
        {"HTTP/1.1 500 Oops\r\n\r\n", Result::HttpError, ""},
        {"", Result::HttpError, ""},
        {"Hello\r\n\r\n", Result::HttpError, ""},
        {ok + "Content-Length: 5\r\n\r\nhel", Result::HttpError, "hel"},
        {chunked + "2\r\nab\r\nzz\r\n", Result::HttpError, "ab"},
        {chunked + "2\r\nab\r\n", Result::HttpError, "ab"},
    };
    HTTPTransfer transfer;
    for (const auto& [answer, result, content] : cases) {
        Server server;
        server.Answer(answer);
        EXPECT_EQ(Fetch(transfer, server.address), result) << answer;
        EXPECT_EQ(transfer.GetContent(), content) << answer;
    }
}

TEST(Http, ReportsRefusalsAndCanBeAborted) {
    Server server;
    HTTPTransfer transfer;
    EXPECT_EQ(Fetch(transfer, server.address), Result::ConnectFailed);
    EXPECT_EQ(Fetch(transfer, server.address + "\r\nCookie: x"), Result::HostNotFound);

    server.Listen();
    transfer.SendRequestString(server.address, kRequest);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(transfer.GetResultCode(), Result::Busy);
    transfer.Abort();
    transfer.WaitFor();
    EXPECT_EQ(transfer.GetResultCode(), Result::Aborted);
    transfer.Reset();
    EXPECT_EQ(transfer.GetResultCode(), Result::Idle);
}

TEST(Http, ADemoReplaysTheAnswerWithoutTheNetwork) {
    struct FetchingApp : ProbeApp {
        void OnLoadingThreadDone() override { result = Fetch(transfer, address); }
        HTTPTransfer transfer;
        std::string address;
        Result result = Result::Idle;
    };
    AppDriver driver;
    Server server;
    server.Answer("HTTP/1.1 200 OK\r\n\r\nnews");
    for (const char* arguments : {"-record", "-play"}) {
        HTTPTransfer::NextTransferId = 1;
        driver.arguments = arguments;
        FetchingApp& app = driver.Create<FetchingApp>();
        app.address = std::exchange(server.address, "");
        driver.Start();
        EXPECT_EQ(app.result, Result::Done) << arguments;
        EXPECT_EQ(app.transfer.GetContent(), "news") << arguments;
    }
}

}  // namespace
}  // namespace test
