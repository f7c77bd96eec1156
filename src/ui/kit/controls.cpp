/*
 * Builds switches, tabs and the text field from simpler pieces and wires up the components that
 * run them. The switches share `SwitchPicture`, which holds the `Toggle`, and `Tappable` makes the
 * button around it. `TabBar` turns finished `TabHead`s into the tabs of one `TabSystem`, and
 * `TabHighlight` redraws them through `ShowTabSelected` when the open tab changes.
 */
#include "ui/kit/controls.h"

#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/pictures.h"

namespace tavrin::kit {
namespace {

/// Shows which tab is open.
class TabHighlight final : public BaseTabElement {
 public:
  // The call by hand draws the tab that is open at the start; otherwise the heads would keep their
  // closed look until the first change.
  void Init(TabSystem& system) override {
    BaseTabElement::Init(system);
    OnTabChanged(system.CurrentTab());
  }

 private:
  void OnTabChanged(Tab* current) override {
    // Every tab is redrawn, not just the two that change, so no record of the last one is needed.
    // With a null `current` all are drawn as closed.
    GetObject().ForEachInChildren<Tab>([current](Tab& tab) { ShowTabSelected(tab.GetObject(), &tab == current); });
  }
};

}  // namespace

Piece SwitchPicture() {
  // The knob slides along the width of its parent.
  const Piece rail = Layers({88, 88}, {Picture("ui/toggle/knob").Named("Knob").At(Anchor::Left, {0, -4})});
  return Picture("ui/toggle/track").Named("Switch").With(rail).Then([](Object& object) {
    // Finds the knob by its name and dereferences it unchecked, so the name must stay the same in
    // both places, and the rail has to be added before this step.
    object.Add<Toggle>({.switchTransform = &UIRect::Of(*object.FindChild("Knob")), .background = &object.Get<Image>()});
  });
}

Piece ToggleSwitch(std::string name) { return Tappable(std::move(name), SwitchPicture()); }

Piece ToggleRow(std::string name, Sprite glyph, const Words& label) {
  // Being wide, the label takes the spare width of the row, which keeps the glyph at the left end
  // and the switch at the right.
  const Piece words = Heading(label, 54).Aligned(HorizontalAlign::Left).Wide();
  const Piece line = Row({Icon(glyph, 76).Tinted(kGlyphColor), words, SwitchPicture()});
  return Tappable(std::move(name), line.Height(kSmallestTarget));
}

Piece ToggleTile(std::string name, Sprite glyph, const Words& label) {
  const Piece tile = Column({Icon(glyph).Tinted(kGlyphColor), Number(label, 44), SwitchPicture()}, 12);
  return Tappable(std::move(name), tile.Wide());
}

Piece TabHead(std::string name, const Words& label) {
  // Starts with the closed look, the same sprite and ink that `ShowTabSelected` gives for false.
  const Piece face = Surface("ui/tab/off", {24, 8, 24, 0}, Number(label, 50).Tinted(kOffTabInk));
  return Tappable(std::move(name), face.Height(kSmallestTarget).Wide()).Sound("ui/tab");
}

void ShowTabSelected(Object& tab, bool selected) {
  // The picture and the label lie in the face, below the object with the button. Both must exist,
  // as neither result is checked.
  tab.FindInChildren<Image>()->SetSprite(selected ? "ui/tab/on" : "ui/tab/off");
  tab.FindInChildren<TextLabel>()->SetColor(selected ? kInk : kOffTabInk);
}

Piece TabBar(const Pieces& tabs) {
  const Piece row = Row(tabs, 12).Named("Tabs").Then([](Object& object) {
    // The highlight has to exist before the system, which receives it in its config.
    TabSystem::Config config{.tabsElements = {&object.Add<TabHighlight>()}};
    for (int index = 0; index < object.ChildCount(); ++index) {
      Object& tab = object.Child(index);
      // A tab's number is its place in the row: three heads get 0, 1 and 2. Each child must
      // already have a `Button`, so only tappable pieces belong in `tabs`.
      config.tabs.push_back(&tab.Add<Tab>(tab.Get<Button>(), index));
    }
    object.Add<TabSystem>(std::move(config));
  });
  // Clear of the rounded corners of what it stands on.
  return Padded(Padding::Sides(40, 0), row);
}

Piece TextInput(std::string name, const Words& placeholder, int maxCharacters) {
  const auto build = [placeholder, maxCharacters](Object& object) {
    const Padding margin = Padding::Sides(36, 16);
    // The hint and the typed text have the same margin, so the first letter appears where the hint
    // stood.
    Object& hint = Text(placeholder, BodyStyle(52, kQuietInk.WithAlpha(0.7f))).Stretched(margin).AddTo(object);
    Object& typed = Number("", 60).Stretched(margin).AddTo(object);
    // A child of the typed text, so its position is relative to that text's rectangle and not to
    // the whole field.
    Object& caret = Backdrop("ui/shape/white", kGlyphColor).Named("Caret").Size(6, 64).AddTo(typed);
    auto& field = object.Add<TextField>({.label = &typed.Get<TextLabel>(),
                                         .placeholder = &hint,
                                         .caret = &UIRect::Of(caret),
                                         .maxCharacters = maxCharacters});
    // Only typing changes it: a letter, or one taken back.
    field.OnValueChanged().AddListener(&field, [](const std::string&) { PlayUiSound("ui/key"); });
  };
  return Backdrop("ui/text_field").Named(std::move(name)).Height(132).Wide().Then(build);
}

}  // namespace tavrin::kit
