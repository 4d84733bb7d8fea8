// Pulling an item out of a scrolling list.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/tools/ContainerDrop.h"
#include "game/tools/ItemDrag.h"

using game::tools::ContainerDrop;
using game::tools::ItemDrag;

namespace {
// Drives a ContainerDrop and the ItemDrag inside it through one whole drag on a small canvas.
// Pointer-up events built by hand decide whether the item is taken, then the scripted pointer
// carries it and lets it go, with the world stepped after each push so that the input takes
// effect. While out, the item hangs under the cursor and the list does not scroll; letting go must
// undo both.
const char* kList = R"({"objects":[
  {"name":"Canvas","components":[{"type":"Canvas"}],"children":[
    {"name":"Cursor","rect":{"anchorMin":[0,0],"anchorMax":[0,0],"size":[10,10]}},
    {"name":"List","rect":{"size":[400,800]},
     "components":[{"type":"Image"},{"type":"ScrollView"},{"type":"ContainerDrop","scroll":"/Canvas/List"}],
     "children":[
       {"name":"Tooth","rect":{"size":[200,200]},"components":[{"type":"Image"}]},
       {"name":"Items","children":[
         {"name":"Tooth","rect":{"size":[100,100]},
          "components":[{"type":"CanvasGroup"},
                        {"type":"ItemDrag","cursor":"/Canvas/Cursor","canvas":"/Canvas"}]}]}]}]}]})";
}  // namespace

TEST(ItemDrag, ADownwardReleaseOverTheListPullsTheItemOutUntilLetGo) {
    testing_support::TestWorld world;
    ASSERT_TRUE(world.LoadSceneFromJson("S", kList));
    world.Step();
    auto* list = world.Find("Canvas/List")->GetComponent<ContainerDrop>();
    // Two objects are named Tooth, but only the one under Items has an ItemDrag, so the plain
    // image must not add an entry.
    ASSERT_EQ(list->Itemes.size(), 1u);
    ItemDrag* item = list->Itemes["Tooth"].get();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->enabled());
    // Saved before the pull, since taking the item moves it under Cursor.
    engine::Transform* home = item->transform()->parent();

    engine::PointerEventData up;
    up.screenPosition = {960, 540};
    up.delta = {0, 0.5f};
    list->OnPointerUp(up);
    EXPECT_FALSE(item->enabled()) << "an upward or still release takes nothing";

    auto& pointer = world.Service<engine::PointerInput>();
    // Pressed before the downward release is sent, so the item is taken with the pointer down and
    // the scripted Release further on can end the drag.
    pointer.script().Push(engine::PointerAction::Press({960, 540}));
    world.Step();
    up.delta = {0, -5};
    list->OnPointerUp(up);
    ASSERT_TRUE(item->enabled());
    EXPECT_EQ(item->transform()->parent()->gameObject()->name(), "Cursor");
    EXPECT_FALSE(item->GetComponent<engine::CanvasGroup>()->blocksRaycasts());

    pointer.script().Push(engine::PointerAction::Move({300, 200}));
    world.Step();
    // Cursor is anchored at (0, 0), so anchoredPosition counts from the canvas corner and equals
    // the pointer's pixels; from the center it would be (-660, -340).
    auto* cursor = world.Find("Canvas/Cursor")->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(cursor->anchoredPosition().x, 300, 1e-3) << "1920 x 1080: one pixel a unit";
    EXPECT_NEAR(cursor->anchoredPosition().y, 200, 1e-3);
    EXPECT_FALSE(world.Find("Canvas/List")->GetComponent<engine::ScrollView>()->scrolling());

    pointer.script().Push(engine::PointerAction::Release({300, 200}));
    world.Step(2);
    EXPECT_EQ(item->transform()->parent(), home);
    EXPECT_FALSE(item->enabled());
    EXPECT_TRUE(item->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    EXPECT_TRUE(world.Find("Canvas/List")->GetComponent<engine::ScrollView>()->scrolling());
}
