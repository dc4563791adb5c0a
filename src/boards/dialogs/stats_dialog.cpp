#include "boards/dialogs/stats_dialog.h"

#include "boards/base_board.h"
#include "display/geometry_readers.h"
#include "services/time_step.h"
#include "services/xml_values.h"
#include "ui/widgets/widget_manager.h"

StatsDialog::StatsDialog(BaseBoard& board, const std::string& path)
    : BoardDialog(board.game, path),
      board(board),
      timePerLine(description.GetRoot("Counting").GetFloat("time")) {
    const SimpleXmlNode counting = description.GetRoot("Counting");
    const ParticlesAutoStopWrapper burst(counting.GetString("particles"), counting.GetFloat("autostop"));
    const auto addLine = [&](const SimpleXmlNode& node, std::optional<int> statIndex) {
        const FontStyle style{game.GetFont(node.GetString("font")), XmlReadColor(node, "color")};
        lines.push_back(
            {statIndex, std::make_unique<InterfaceNumber>(style, ReadXmlFloatPoint(node), burst)});
    };
    for (SimpleXmlNode node = description.GetRoot("Line"); node; node.Next())
        addLine(node, node.GetInt("index"));
    if (const SimpleXmlNode total = description.GetRoot("Total")) addLine(total, {});
    AddButton("ok_button", "BUTTON_CONTINUE", [this] { Close(); });
}

void StatsDialog::OnAddedToManager(Lark::WidgetManager* manager) {
    BoardDialog::OnAddedToManager(manager);
    double total = 0;
    for (Line& line : lines) {
        line.value = line.statIndex ? board.GetStatValue(*line.statIndex) : Lark::Trunc(total);
        line.number->SetValue(0);
        total += line.value;
    }
    countingLine = 0;
    countingTime = 0;
}

void StatsDialog::Update() {
    if (!IsTransitionActive() && countingLine < lines.size()) Count();
    for (const Line& line : lines) line.number->Update(kTimeStep);
    BoardDialog::Update();
}

void StatsDialog::Count() {
    const Line& line = lines[countingLine];
    countingTime += kTimeStep;
    const double share = line.value == 0 ? 1 : FloatRange{0, timePerLine}.ClampedFraction(countingTime);
    line.number->SetValue(Lark::Trunc(line.value * share));
    if (share < 1) return;

    if (!line.statIndex) {
        line.number->PulseGraphic();
    } else if (line.value != 0) {
        line.number->Pulse();
    }
    ++countingLine;
    countingTime = 0;
}

void StatsDialog::DrawContent(Lark::Graphics* g) {
    for (const Line& line : lines) line.number->Draw(g);
}

void StatsDialog::OnClosed() {
    game.GetWidgetManager()->SetFocus(&board);
    board.OnStatsDialogClosed();
}
