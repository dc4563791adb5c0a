// The tabs that switch the bottom panel between the tasks, the inventory and the goal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphic/particles/particles_wrapper.h"
#include "story/buttons/picture_button.h"

class TabButton;

/// Keeps exactly one tab selected. The tabs are borrowed.
class TabGroup {
public:
    /// Null is ignored.
    void Register(TabButton* tab);
    void Select(TabButton& tab) const;
    void AttachTabs(Lark::WidgetContainer& container) const;
    void DetachTabs() const;

private:
    std::vector<TabButton*> tabs;
};

class TabButton : public GameWidget {
public:
    TabButton(const SimpleXmlNode& node, Lark::Widget& page);

    /// Does nothing outside a group.
    void Select();
    [[nodiscard]] bool IsSelected() const { return selected; }
    /// Draws attention to a page that is hidden.
    void Blink();
    void SetText(std::string text) { caption = std::move(text); }

    void UpdateFraction(float fraction) override;
    void Draw(Lark::Graphics* g) override;
    void OnMouseEnter() override { sounds.PlayHover(); }
    void OnMouseDownButton(int atX, int atY, Lark::MouseButton button, int clickCount) override;

private:
    friend class TabGroup;

    void SetSelected(bool select);
    [[nodiscard]] Lark::Image* GetPicture() const;

    Lark::Widget& page;
    const TabGroup* group = nullptr;
    ButtonPictures pictures;
    ButtonSounds sounds;
    FontStyle captionStyle;
    Lark::Rect captionBox;
    std::string caption;
    bool selected = false;

    ParticlesAutoStopWrapper blinkParticles;
    bool blinksPicture;
    float blinkLeft = 0;
};

/// A page of the bottom panel: a background, pictures that lie over its contents, and a tab.
class PanelPage : public GameWidget {
public:
    /// Null when the page has none.
    [[nodiscard]] TabButton* GetTab() const { return tab.get(); }
    void SelectTab() const;

    void Draw(Lark::Graphics* g) override;

protected:
    /// From "x", "y" and the children `Background`, `Foreground` and `Button`. Without a background picture,
    /// the size is the "w" and "h" of `sizeNode`.
    void LoadPage(const SimpleXmlNode& node, const SimpleXmlNode& sizeNode);
    /// The context has the interface's tint.
    virtual void DrawContents(Lark::Graphics* g) = 0;
    void BlinkTabIfHidden() const;
    /// Where things fly to while the page is hidden.
    [[nodiscard]] Lark::PointF GetTabCenter() const;

    std::vector<ImageHandle> foregrounds;

private:
    ImageHandle background;
    std::unique_ptr<TabButton> tab;
};
