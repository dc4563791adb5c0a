// The row of slots of the earlier scene modes, in which the finds are shown by their pictures.

#include <gtest/gtest.h>

#include "hidden_object_boards/earlier/object_pics.h"
#include "ispy/level.h"
#include "support/fake_game.h"

namespace {

/// Seven slots of 40 by 40 side by side, whose flip takes half a second, and eight things of 20 by 20.
class FindList : public testing::Test, public OnISpyObjectPicClickedHandler {
protected:
    FindList() {
        game.AddPicture("thing", 20, 20);
        std::string layers, objects, cells, slots;
        for (int index = 0; index < 8; ++index) {
            const std::string name = "thing" + std::to_string(index);
            layers += "<Layer name='" + name + "' path='thing'/>";
            objects += "<Object name='" + name + "'><Clicker/></Object>";
        }
        for (int left = 0; left < 7 * 40; left += 40) {
            cells += "<pos x='" + std::to_string(left + 20) + "' y='20'/>";
            slots += "<pos pic_x='" + std::to_string(left) + "'/>";
        }
        game.folder.Write("room.xml", layers);
        game.folder.Write("room_meta.xml", objects);
        game.folder.Write("flip.xml",
                          "<Sequences><Sequence name='one' fps='2'><image/></Sequence></Sequences>");
        game.folder.Write("list.xml", "<Contours>" + cells +
                                          "</Contours><NamesAnimation anim_path='flip.xml' " +
                                          "w='40' h='40'>" + slots + "</NamesAnimation>");
        SimpleXml meta;
        level.LoadLevel("room.xml", meta);
    }

    void OnPicClicked(const ispy::Object& object) override { clicked += object.name; }

    test::FakeGame game;
    ispy::Level level;
    std::string clicked;
};

}  // namespace

TEST_F(FindList, OpensSixSlotsAtOnceAndTheRestAsFlipsEnd) {
    ISpyObjectPics list("list.xml", level, nullptr);
    list.OpenSlots();
    EXPECT_EQ(list.GetObject(5), level.FindObject("thing5"));
    EXPECT_EQ(list.GetObject(6), nullptr);
    for (int step = 0; step < 60; ++step) list.Update(0.01f);
    EXPECT_EQ(list.GetObject(6), level.FindObject("thing6"));
    EXPECT_FALSE(list.IsIdle());
    EXPECT_FALSE(level.FindObject("thing7")->enabled);
}

TEST_F(FindList, AThingFoundBeforeItsTurnIsNeverListed) {
    ISpyObjectPics list("list.xml", level, nullptr);
    list.OnObjectFound(level.FindObject("thing0"));
    list.OpenSlots();
    EXPECT_EQ(list.GetObject(0), level.FindObject("thing1"));
}

TEST_F(FindList, APictureTakesClicksWhereItIsDrawn) {
    ISpyObjectPics list("list.xml", level, this);
    list.OpenSlots();
    list.ClickTest(75, 35);
    EXPECT_EQ(clicked, "");
    list.ClickTest(52, 12);
    EXPECT_EQ(clicked, "thing1");
}

TEST_F(FindList, MissingFilesWinNothing) {
    const ispy::Level empty;
    ISpyObjectPics withoutScene("list.xml", empty, this);
    ISpyObjectPics withoutSlots("missing.xml", level, this);
    for (ISpyObjectPics* list : {&withoutScene, &withoutSlots}) {
        list->OpenSlots();
        list->DrawSlots(game.BeginFrame());
        list->ClickTest(20, 20);
        EXPECT_FALSE(list->IsEverythingFound());
    }
}
