#include "hidden_object_boards/controller/task_list.h"

#include "ispy/scene_fixture.h"

namespace {

/// Offers one task at a time.
class OneCell : public ispy::ISpyTaskShower {
public:
    explicit OneCell(ispy::Level& level) : ISpyTaskShower(&level) {
        LoadTasks();
        ShowInitialTasks(1);
    }

    /// Finds whatever is offered until nothing is.
    std::string Play() {
        std::string order;
        while (shown) {
            order += shown->name;
            TaskFound(std::string(shown->name), nullptr);
        }
        return order;
    }

private:
    void ReplaceTask(TaskData* /*oldTask*/, TaskData* newTask) override { shown = newTask; }
    [[nodiscard]] bool IsTaskShown(const TaskData& task) const override { return &task == shown; }

    const TaskData* shown = nullptr;
};

using TaskList = test::SceneTest;

TEST_F(TaskList, OffersTasksInTheOrderOfTheirRules) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Dependency task="a" priority="3"/><Dependency task="b" priority="5"/>)", "bac"},
        {R"(<Dependency task="a" priority="2" next="b"/><Dependency task="c" priority="1"/>)", "abc"},
        {R"(<Dependency task="a" tasks="b" priority="9"/><Dependency task="b" tasks="c"/>)", "cba"},
        {R"(<Dependency task="a" flags="never"/><Dependency task="b" priority="-1"/>)", "c"},
        {R"(<Task name="c"/><Dependency task="c" priority="2"/><Dependency task="a" priority="1"/>)", "ccab"},
        // Play goes on after the last blocker.
        {R"(<Task name="X" blocker="1"/><Dependency task="a" priority="2" next="b"/>)", "Xabc"},
        {R"(<Task name="h" hidden="1"/><Dependency task="a" priority="1" next="h"/><Dependency task="b" tasks="c"/>)",
         "acb"},
    };
    for (const auto& [rules, order] : cases) {
        Load("<None/>", std::string(R"(<Task name="a"/><Task name="b"/><Task name="c"/>)") + rules);
        EXPECT_EQ(OneCell(*level).Play(), order) << rules;
    }
}

TEST_F(TaskList, TellsTheSceneOfItsProgress) {
    Load(
        R"(<Layer name="one" path="red"/><Layer name="two" path="red"/>)",
        R"(<Object name="one"><Clicker task_name="coin"/></Object><Object name="two"><Clicker task_name="coin"/></Object>
            <Task name="door"/><Dependency task="door" tasks="coin"/>)");
    OneCell list(*level);
    EXPECT_TRUE(level->flags.Evaluate("[coin_activated] & ![door_activated]"));
    EXPECT_FALSE(list.TaskFound("", &TheObject("two")));
    EXPECT_TRUE(level->flags.Evaluate("[coin_changed] & ![coin_completed]"));
    EXPECT_TRUE(list.IsTaskPending("[all_clickers]"));
    EXPECT_TRUE(list.TaskFound("coin", &TheObject("one")));
    EXPECT_TRUE(level->flags.Evaluate("[coin_completed] & [door_activated]"));
    EXPECT_FALSE(list.IsTaskPending("[all_clickers]"));
    EXPECT_FALSE(list.IsTaskPending("[last]"));
}

}  // namespace
