#include "boards/dialogs/shop_dialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "boards/base_board.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "story/tutorial_sequence.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr int kSupplyCount = 5;

}  // namespace

ShopDialog::ShopDialog(BaseBoard& board, const std::string& path)
    : BoardDialog(board.game, path),
      board(board),
      track(game.LoadImageForDisplay(description.GetRoot("Sliders").GetString("track"))),
      thumb(game.LoadImageForDisplay(description.GetRoot("Sliders").GetString("thumb"))),
      help(std::make_unique<TutorialSequence>(board)) {
    for (int index = 0; index < kSupplyCount; ++index) AddSupply(index);
    help->skipAllowed = false;
    help->AddSequence(description.GetRoot("Help").GetChild("Sequence"));
    AddButton("ok_button", "BUTTON_OK", [this] { Apply(); });
    AddButton("help_button", "BUTTON_HELP", [this] { help->Start(0, *widgetManager, nullptr); });
}

ShopDialog::~ShopDialog() = default;

void ShopDialog::AddSupply(int index) {
    const std::string element = "slider" + std::to_string(index);
    const SimpleXmlNode node = description.GetRoot(element);
    const int value = board.GetShopValue(index);
    const int most = std::max({node.GetInt("max"), value, 1});
    supplies.push_back({value, most, DialogText(node.GetChild("Value"), std::to_string(value))});
    if (!track || !thumb) return;

    auto slider = std::make_unique<Lark::Slider>(track.get(), thumb.get(), index, this);
    slider->ResizeTo(ReadXmlRect(node));
    slider->SetValue(static_cast<double>(value) / most);
    AddControl(element, std::move(slider), ReadXmlPoint(node));
}

void ShopDialog::OnSliderChanged(int id, double position) {
    Supply& supply = supplies[id];
    supply.value = static_cast<int>(std::lround(position * supply.most));
    supply.number.text = std::to_string(supply.value);
}

void ShopDialog::Apply() {
    for (int index = 0; index < kSupplyCount; ++index) board.SetShopValue(index, supplies[index].value);
    Close();
    board.EndPause();
}

void ShopDialog::OnRemovedFromManager(Lark::WidgetManager* manager) {
    BoardDialog::OnRemovedFromManager(manager);
    help->Withdraw();
}

void ShopDialog::DrawContent(Lark::Graphics* g) {
    for (const Supply& supply : supplies) supply.number.Draw(g);
}
