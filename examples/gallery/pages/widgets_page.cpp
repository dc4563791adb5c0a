// The standard widgets. The line at the foot tells what each one reported.

#include "base/text.h"
#include "gallery/pages.h"
#include "shell/app_base.h"
#include "ui/widgets/checkbox.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/edit_widget.h"
#include "ui/widgets/hyperlink_widget.h"
#include "ui/widgets/list_widget.h"
#include "ui/widgets/scrollbar_widget.h"

namespace gallery {
namespace {

using namespace Lark;

constexpr int kColumnWidth = 410;
constexpr int kRightColumn = Page::kWidth - kColumnWidth;

constexpr const char* kBirds[] = {
    "Skylark", "Woodlark",     "Wren",    "Robin",  "Nightingale", "Blackbird", "Goldfinch", "Linnet",
    "Swallow", "Kingfisher",   "Heron",   "Curlew", "Barn owl",    "Magpie",    "Jackdaw",   "Starling",
    "Dipper",  "Yellowhammer", "Lapwing", "Puffin", "Swift",       "Nuthatch",  "Kestrel",   "Cuckoo",
};

class WidgetsPage : public Page, public EditListener, public ListListener, public DialogListener {
public:
    explicit WidgetsPage(AppBase& application) : Page(application) {
        AddButtons();
        AddChoices();
        AddDialogButtons();
        AddEditFields();
        AddList();
        AddHeading({0, 526}, kWidth, "Last report");
    }

    void Draw(Graphics* g) override {
        Page::Draw(g);
        Write(g, FontNamed("body"), kInk, {0, 566}, report);
    }

private:
    void Report(std::string text) {
        report = std::move(text);
        Invalidate();
    }

    std::function<void()> Reporting(const char* text) {
        return [this, text] { Report(text); };
    }

    void AddButtons() {
        ButtonListener* listener = this;
        AddHeading({0, 34}, kColumnWidth, "Buttons");
        AddButton({0, 58}, "Pictures", Reporting("The picture button was clicked."));
        ButtonWidget& switched =
            AddButton({160, 58}, "Switched", Reporting("The switched button was clicked."));
        switched.SetDisabled(true);
        AddCheckbox({0, 232}, "Enable the switched button", [this, &switched](bool enable) {
            switched.SetDisabled(!enable);
            Report(enable ? "The box is ticked." : "The box is clear.");
        });

        Add<ButtonWidget>({4, 120, 142, 32}, OnClick(Reporting("The plain button was clicked.")), listener)
            .label = "Plain";

        auto& link =
            Add<HyperlinkWidget>({170, 120, 130, 32}, listener, OnClick(Reporting("The link was clicked.")));
        link.label = "A hyperlink";
        link.color = kWine;
        link.overColor = kOak;
        link.SetFont(FontNamed("body"));
    }

    void AddChoices() {
        AddHeading({0, 206}, kColumnWidth, "Check box and slider");
        AddSlider({0, 278}, kColumnWidth, 0.5,
                  [this](double value) { Report(FormatString("The slider stands at %.2f.", value)); });
    }

    void AddDialogButtons() {
        AddHeading({0, 372}, kColumnWidth, "Dialogs");
        AddButton({0, 396}, "Modal", [this] {
            OpenDialog(true, "A modal dialog", "Nothing behind it takes the mouse or the keys. Is that so?",
                       DialogButtons::YesNo);
        });
        AddButton({160, 396}, "Modeless", [this] {
            OpenDialog(false, "A modeless dialog", "Drag it aside; the page still works.",
                       DialogButtons::Footer);
        });
    }

    void OpenDialog(bool modal, const char* header, const char* lines, DialogButtons buttons) {
        auto dialog = std::make_unique<Dialog>(ImageNamed("dialog"), ImageNamed("plaque"), modal ? 1 : 2,
                                               modal, header, lines, modal ? "" : "Close", buttons);
        dialog->dialogListener = this;
        dialog->backgroundInsets = {48, 36, 48, 36};
        dialog->SetHeaderFont(FontNamed("heading"));
        dialog->SetLinesFont(FontNamed("body"));
        dialog->SetButtonFont(FontNamed("label"));
        dialog->SetColor(Dialog::kHeaderColor, kWine);
        dialog->SetColor(Dialog::kLinesColor, kInk);
        dialog->SetColor(Dialog::kButtonTextColor, kCream);
        dialog->SetColor(Dialog::kButtonTextOverColor, Color::White);
        app.AddDialogObject(std::move(dialog));
    }

    void OnDialogButtonDepress(int dialogId, int buttonId) override {
        app.CloseDialog(dialogId);
        Report(buttonId == Dialog::kYesButtonId ? "The dialog's first button answered."
                                                : "The dialog's second button answered.");
    }

    void AddEditFields() {
        AddHeading({kRightColumn, 34}, kColumnWidth, "Text fields");
        EditWidget& name = AddEditField("Name", 66);
        EditWidget& secret = AddEditField("Secret", 120);
        name.SetTextA("Type, then press Enter");
        secret.passwordChar = u'*';
        name.tabNext = name.tabPrev = &secret;
        secret.tabNext = secret.tabPrev = &name;
    }

    EditWidget& AddEditField(const char* label, int top) {
        constexpr int kLabelWidth = 80;
        AddLabel({kRightColumn, top + 22}, label);
        auto& field =
            Add<EditWidget>({kRightColumn + kLabelWidth, top, kColumnWidth - kLabelWidth, 32}, this);
        field.SetFontWithWidthCheck(FontNamed("body"));
        field.SetColor(EditWidget::kBackgroundColor, kCream);
        field.SetColor(EditWidget::kOutlineColor, kOak);
        field.SetColor(EditWidget::kTextColor, kInk);
        field.SetColor(EditWidget::kSelectionColor, kWine);
        field.SetColor(EditWidget::kSelectedTextColor, kCream);
        return field;
    }

    void OnEditEnter(int /*id*/, const std::u16string& text) override {
        Report("Entered: " + WideToUtf8(text));
    }

    void AddList() {
        constexpr int kBarWidth = 20;
        const Rect place{kRightColumn, 232, kColumnWidth - kBarWidth, 248};
        AddHeading({kRightColumn, 206}, kColumnWidth, "List and scroll bar");
        list = &Add<ListWidget>(place, FontNamed("body"), this);
        list->scrollbar = &Add<ScrollbarWidget>({}, list);
        list->scrollbar->ResizeWithButtons(place.Right(), place.y, kBarWidth, place.height);
        list->ResizeTo(place);      // Tells the bar the size of a page.
        list->acceptsFocus = true;  // The wheel goes to the widget that has the focus.
        list->SetColor(ListWidget::kBackgroundColor, kCream);
        list->SetColor(ListWidget::kOutlineColor, kOak);
        list->SetColor(ListWidget::kTextColor, kInk);
        list->SetColor(ListWidget::kHiliteTextColor, Color(164, 72, 42));
        list->SetColor(ListWidget::kSelectionColor, kWine);
        list->SetColor(ListWidget::kSelectedTextColor, kCream);
        for (const char* bird : kBirds) list->AddItem(bird, true);
    }

    void OnListClicked(int /*id*/, int index, int /*clickCount*/) override {
        list->SetSelectedIndex(index);
        Report("Chosen: " + list->GetItemText(index));
    }

    ListWidget* list = nullptr;
    std::string report = "Nothing yet.";
};

}  // namespace

std::unique_ptr<Page> MakeWidgetsPage(AppBase& app) {
    return std::make_unique<WidgetsPage>(app);
}

}  // namespace gallery
