#include "hidden_object_boards/panel/goal.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "display/font.h"
#include "display/geometry_readers.h"
#include "graphic/image_canvas.h"
#include "ispy/sublocations/sub_location.h"
#include "services/time_step.h"
#include "services/xml_values.h"

void QvGoal::Load(const SimpleXml& document, const std::string& levelGoal) {
    const SimpleXmlNode node = document.GetRoot("Goal");
    LoadPage(node, node.GetChild("Background"));
    const SimpleXmlNode textNode = node.GetChild("Text");
    style = {GameServices::Instance().GetFont(textNode.GetString("font")), XmlReadColor(textNode, "color")};
    textRect =
        textNode.GetInt("w") != 0 ? ReadXmlRect(textNode) : Lark::Rect{10, 10, width - 20, height - 20};
    if (const SimpleXmlNode effect = node.GetChild("Effect")) reveal.emplace(effect);
    goalStack.push_back({levelGoal, nullptr});
    RenderText(levelGoal);
    holdReveal = true;
}

void QvGoal::RenderText(const std::string& newText) {
    const ImageHandle before = reveal ? PictureOfText() : ImageHandle();
    text = newText;
    if (reveal) reveal->Start(before, PictureOfText(), {textRect.x, textRect.y});
}

void QvGoal::SkipReveal() {
    holdReveal = false;
    if (reveal) reveal->Reset();
}

void QvGoal::ShowSubLocationGoal(const ispy::SubLocationBase* subLocation) {
    if (goalStack.empty() || goalStack.back().subLocation == subLocation) return;
    if (const auto outer = std::ranges::find(goalStack, subLocation, &Entry::subLocation);
        outer != goalStack.end()) {
        goalStack.erase(outer + 1, goalStack.end());
    } else if (!subLocation->GetGoalText().empty()) {
        goalStack.push_back({subLocation->GetGoalText(), subLocation});
        SelectTab();
    } else {
        return;
    }
    RenderText(goalStack.back().text);
}

void QvGoal::UpdateFraction(float fraction) {
    if (!reveal || holdReveal) return;
    if (BaseBoard::IsCurrentInPlay()) {
        reveal->Update(fraction * kTimeStep);
    } else if (const BaseBoard* board = BaseBoard::Current(); board && board->IsLevelCompleted()) {
        // Play does not resume to carry on a wipe that began as the level was won.
        reveal->Reset();
    }
}

void QvGoal::DrawText(Lark::Graphics* g, Lark::Point corner) const {
    if (!style.font) return;
    g->SetFont(style.font);
    g->SetColor(style.color);
    const int spare =
        textRect.height - g->MeasureWordWrappedHeight(text, textRect.width) - style.font->GetDescent();
    g->DrawWordWrappedText(text, {corner.x, corner.y + spare / 2, textRect.width, textRect.height}, -1,
                           Lark::kJustifyCenter);
}

ImageHandle QvGoal::PictureOfText() const {
    if (const auto found = std::ranges::find(drawnAhead, text, &std::pair<std::string, ImageHandle>::first);
        found != drawnAhead.end()) {
        return found->second;
    }
    ImageCanvas canvas(textRect.width, textRect.height);
    DrawText(&canvas.graphics, {});
    return canvas.image;
}

void QvGoal::DrawAhead(const std::vector<std::string>& texts) {
    if (!reveal) return;
    const std::string shown = std::exchange(text, {});
    for (const std::string& goalText : texts) {
        if (std::ranges::find(drawnAhead, goalText, &std::pair<std::string, ImageHandle>::first) !=
            drawnAhead.end()) {
            continue;
        }
        text = goalText;
        ImageCanvas canvas(textRect.width, textRect.height);
        DrawText(&canvas.graphics, {});
        canvas.image->PrepareForDrawing();
        drawnAhead.emplace_back(goalText, canvas.image);
    }
    text = shown;
}

void QvGoal::DrawContents(Lark::Graphics* g) {
    if (reveal && reveal->IsActive()) return reveal->Draw(g);
    DrawText(g, {textRect.x, textRect.y});
}
