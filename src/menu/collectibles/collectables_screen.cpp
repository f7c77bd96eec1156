/*
 * Builds the collectibles screen: a row of two tab heads over a clipped view, in which the
 * collection page and the gift page lie side by side. The tab system ties them together: its
 * marker slides under the open tab, and the row of pages slides to bring that tab's page on view.
 * The panel is built first, then the tabs and pages, and last the screen component, which starts
 * and resets the contents.
 */
#include "menu/collectibles/collectables_screen.h"

#include "menu/collectibles/collection_tabs.h"
#include "menu/collectibles/gift_boxes.h"
#include "menu/collectibles/theme_categories.h"
#include "ui/kit/kit.h"

namespace tavrin {

namespace {

using namespace kit;

/// A page of the row, `index` screens to the right of the first.
Placement PagePlace(int index) {
  // The anchors pin the page to the middle across and stretch it from bottom to top, so the size
  // gives a real width but adds nothing to the height. Page 0 lies at x = 0 and page 1 one
  // reference width to its right.
  return {.anchorMin = {0.5f, 0},
          .anchorMax = {0.5f, 1},
          .position = {kReferenceScreen.x * static_cast<float>(index), 0},
          .size = {kReferenceScreen.x, 0}};
}

/// A page that scrolls; the sections go in what it returns.
Object& AddPage(const PanelParts& panel, Object& pages, int index, std::string name) {
  Object& list = ScrollList(0, {Gap(16)}, 24).Named(std::move(name)).Placed(PagePlace(index)).AddTo(pages);
  SoftenTopEdge(panel, list);
  // The list itself is the child of the row, and sections go one level deeper, in the part that
  // scrolls.
  return *list.FindChild("Content");
}

}  // namespace

CollectablesScreen& AddCollectablesScreen(Object& parent, Camera& camera) {
  const PanelParts panel = AddPanelParts(parent, camera, MenuScreen::Collectibles, Keys::MainMenu_Collectibles_Title);
  // The pieces below fill these through references as they are built, so they may be read only
  // after the column has been added to the panel.
  Object *collectionTab = nullptr, *giftTab = nullptr, *marker = nullptr, *pagesView = nullptr;
  NotificationDotSprite *collectionDot = nullptr, *giftDot = nullptr;
  const auto head = [](const char* name, std::string_view label, Object*& tab, NotificationDotSprite*& dot) {
    return TabHead(name, label).With(NotificationDot().Into(dot)).Into(tab);
  };
  const Piece tabs =
      Layers({kReferenceScreen.x, 120},
             {Row({head("CollectionTab", Keys::MainMenu_Collectibles_CollectionTab, collectionTab, collectionDot),
                   head("GiftTab", Keys::MainMenu_Collectibles_GiftTab, giftTab, giftDot)},
                  12)
                  .Stretched({40, 0, 40, 0}),
              Backdrop("ui/shape/round_rect_small", Color::Hex(0xFFCB2E))
                  .Size(300, 12)
                  .At(Anchor::Bottom, {0, 4})
                  .Into(marker)});
  Column({tabs, Layers({}).Named("Pages").Tall().Wide().Into(pagesView)}, 0).Stretched().AddTo(*panel.uiParent);

  // The page that is not on view lies a screen's width to one side, where it must not show on a screen that is.
  UIRect::Of(*pagesView).SetClips();
  // The row is a child of the clipped view, so it can slide while the clipping edge stays still.
  Object& pages = AddRect(*pagesView, "Row", Placement::Stretch()).GetObject();
  // The order of the pages matters: TabContentSlider takes the child of the row whose number is
  // the tab's index, 0 for the collection and 1 for the gifts.
  CollectionSectionUI& collection = AddCollectionSection(AddPage(panel, pages, 0, "Collection"));
  GiftSectionUI& gifts = AddGiftSection(AddPage(panel, pages, 1, "Gifts"), &GiftBoxManager::Boxes);

  Object& tabRow = *collectionTab->Parent();
  auto& first =
      collectionTab->Add<TabButton>(collectionTab->Get<Button>(), 0, *collectionDot, NotificationDotIDs::CollectionTab);
  auto& second = giftTab->Add<TabButton>(giftTab->Get<Button>(), 1, *giftDot, NotificationDotIDs::GiftTab);
  // TabButtonSlider looks for the tabs through its parent, so the marker has to hang under the row
  // that holds them.
  marker->SetParent(&tabRow);
  auto& tabSystem = tabRow.Add<TabSystem>(TabSystem::Config{
      .tabs = {&first, &second}, .tabsElements = {&marker->Add<TabButtonSlider>(), &pages.Add<TabContentSlider>()}});

  Object& root = panel.screen.scaler->GetObject();
  // What is added here is started and reset with the screen. A new section needs its own entry, or
  // nothing here would start it.
  InitList contents;
  contents.Add(collection);
  contents.Add(tabSystem);
  contents.Add(gifts);
  return root.Add<CollectablesScreen>(panel, std::move(contents));
}

}  // namespace tavrin
