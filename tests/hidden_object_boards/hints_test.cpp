#include "hidden_object_boards/hints.h"

#include <gtest/gtest.h>

#include "hidden_object_boards/panel/mana_flask.h"
#include "ispy/level.h"
#include "support/fake_game.h"

TEST(ShowObjectHint, LeavesAThingWhereItWasMovedMeanwhile) {
    test::FakeGame game;
    game.AddPicture("thing", 20, 20);
    game.folder.Write("room.xml", "<Layer name='thing' path='thing' x='10' y='10'/>");
    game.folder.Write("room_meta.xml", "<Object name='thing'><Clicker/></Object>");
    ispy::Level level;
    SimpleXml meta;
    level.LoadLevel("room.xml", meta);
    ispy::Object& thing = *level.FindObject("thing");
    {
        const QvShowObjectHint hint(thing, {});
        thing.GetCurrentLayer()->SetPosition({200, 100});
    }
    EXPECT_EQ(thing.GetCurrentLayer()->picture->center, (Lark::PointF{210, 110}));
}

TEST(ManaFlask, IsFilledToTheManaBeforeItsFirstUpdate) {
    test::FakeGame game;
    game.AddPicture("liquid", 10, 100);
    game.mana.maximum = 100;
    game.mana.current = 30;
    QvManaFlask flask(game.Element("Kolba", "<Kolba min='100' max='0'><Mana path='liquid'/></Kolba>"));
    flask.Draw(game.BeginFrame());
    EXPECT_EQ(game.Pixel(5, 68), 0u);
    EXPECT_GT(game.Pixel(5, 72), 0xF00000u);
}
