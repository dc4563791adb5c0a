#include "hidden_object_boards/earlier/text_fall_names.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "services/game_services.h"
#include "services/texts.h"
#include "sound/abstract_sound_system.h"

namespace {

constexpr int kSlotsOpenedAtOnce = 6;

}  // namespace

TextFallNames::TextFallNames(const SimpleXml& document, const TextFallAbstractWordsGetter& source,
                             Lark::Font* font)
    : source(source),
      names(document.GetRoot("Names").Children("pos").size()),
      flips(document.GetRoot("NamesAnimation"), GetSlotCount(), *this),
      text(font) {
    // It stays registered, since the next level's list is built before this one goes.
    GameServices::Instance().GetSoundSystem().LoadSound("sounds/object_land.ogg", "object_land");
}

bool TextFallNames::Contains(const std::string& word) const {
    return std::ranges::count(names, word) > 0;
}

void TextFallNames::RevealAll() {
    for (int count = 0; count < kSlotsOpenedAtOnce; ++count) OnAnimationFinished();
}

void TextFallNames::OnAnimationFinished() {
    if (openedSlots < GetSlotCount()) FlipToNext(openedSlots++);
}

void TextFallNames::OnWordFound(const std::string& word) {
    GameServices::Instance().PlaySound("object_land");
    const auto cell = std::ranges::find(names, word);
    if (cell != names.end()) FlipToNext(static_cast<int>(cell - names.begin()));
}

std::string TextFallNames::FindUnlistedWord() const {
    for (int index = 0; index < source.GetCount(); ++index) {
        if (std::string word = source.GetWord(index); !Contains(word)) return word;
    }
    return {};
}

void TextFallNames::FlipToNext(int slot) {
    const LevelTexts& texts = GameServices::Instance().GetLevelTexts();
    text.SetText(texts.GetText(names[slot]));
    names[slot].clear();
    names[slot] = FindUnlistedWord();
    flips.Flip(slot, text, [&] { text.SetText(texts.GetText(names[slot])); });
}

void TextFallNames::Draw(Lark::Graphics* g) const {
    flips.animations.Draw(g);
    for (int slot = 0; slot < GetSlotCount(); ++slot) flips.DrawFlip(g, slot);
    flips.animations.DrawParticles(g);
}
