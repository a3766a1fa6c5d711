/*
 * Drives the engine frame by frame and checks when scripts are created, started, stepped and
 * destroyed, and how failures and time are handled. A Diarist writes its steps into the fixture's
 * journal, and NextFrame returns what a single frame added, so an order of calls can be compared
 * as one string. Functions hung on a Diarist let a test act from inside a callback. The time tests
 * rely on the clock moving only as far as the test moves it.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "tests/support/TestEngine.h"

namespace blockwright {
namespace {

/// Writes each of its steps into a journal, and then does what the test has given it to do.
struct Diarist : SceneScript {
    std::string& Journal;
    int Order = 0;
    std::function<void()> EveryFrame = [] {};
    std::function<void()> EveryFixedStep = [] {};
    // Owned by the script alone, so a weak pointer to it shows whether the script has really been
    // freed.
    std::shared_ptr<int> Belonging = std::make_shared<int>();

    explicit Diarist(std::string& journal) : Journal(journal) {}

    // The object's name follows the step directly, so an object named A gives "startA ".
    void Note(const char* step) const { Journal += step + Object().Name + " "; }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override {
        Note("fixed");
        EveryFixedStep();
    }
    void OnFrame() override {
        Note("frame");
        EveryFrame();
    }
    int StartOrder() const override { return Order; }
};

struct EngineLoop : testing::Test {
    TestEngine engine;
    std::string journal;

    Diarist& AddDiarist(const char* name) { return engine.Objects.Create(name).Add<Diarist>(journal); }

    std::string NextFrame() {
        journal.clear();
        engine.Step();
        return journal;
    }
};

TEST_F(EngineLoop, CreatesAllThenStartsInOrderThenSteps) {
    AddDiarist("A");
    AddDiarist("B").Order = -1;
    SceneObject& hidden = AddDiarist("C").Object();
    // Hidden before the first frame: the script is still created, but it is neither started nor
    // stepped until it is active again.
    hidden.SetActive(false);

    EXPECT_EQ(NextFrame(), "createA createB createC startB startA frameA frameB ");
    EXPECT_EQ(NextFrame(), "frameA frameB ");
    hidden.SetActive(true);
    // This is the third frame, the first in which enough time has gathered for a fixed step. C is
    // started before that step, so it takes part in it.
    EXPECT_EQ(NextFrame(), "startC fixedA fixedB fixedC frameA frameB frameC ");
}

TEST_F(EngineLoop, ACopyOfATemplateIsCreatedAtOnceAndStartedBeforeItsFirstStep) {
    const SceneTemplate recipe{"B", [&](SceneObject& copy) { copy.Add<Diarist>(journal); }};
    Diarist& maker = AddDiarist("A");
    maker.EveryFrame = [&] {
        // Without the count, the maker would make another copy in each frame. The copy's creation
        // is noted at once, during A's frame step, but its start waits for the next frame.
        if (engine.Objects.NoOfObjects() == 1) engine.Objects.Instantiate(recipe, {}, {});
    };

    EXPECT_EQ(NextFrame(), "createA startA frameA createB ");
    EXPECT_EQ(NextFrame(), "startB frameA frameB ");
}

TEST_F(EngineLoop, ObjectsDestroyedInACallbackCountAsNoneAndAreFreed) {
    const Ref<Diarist> first = AddDiarist("A");
    const Ref<Diarist> second = AddDiarist("B");
    const Ref<SceneObject> victim = second->Object();
    const Ref<SceneObject> child = victim->CreateChild("Child");
    const std::weak_ptr<int> belonging = second->Belonging;
    // Due within the next frame, so the journal would show it if a routine outlived its script.
    second->StartRoutine({0.01f, TimeBase::Real, [&] { journal += "resumed "; }});
    first->EveryFrame = [&] {
        Destroy(victim);
        // The second call must do nothing, as the object is already marked as gone.
        Destroy(victim);
        // The references read as empty at once, the child's included, even though the callback is
        // still running.
        EXPECT_FALSE(victim || second || child);
        // The script destroys its own object while its function runs, so the freeing has to wait
        // until the callback has returned.
        Destroy(first->Object());
    };

    EXPECT_EQ(NextFrame(), "createA createB startA startB frameA ");
    EXPECT_EQ(NextFrame(), "");
    EXPECT_EQ(engine.Objects.NoOfObjects(), 0u);
    EXPECT_TRUE(belonging.expired());
    // Using a reference to a destroyed object throws instead of reaching freed memory.
    EXPECT_THROW(victim->SetActive(true), Failure);
}

TEST_F(EngineLoop, AFailureAbandonsOneCallbackAndIsLoggedOnce) {
    AddDiarist("A").EveryFrame = [] { throw Failure("no more nodes"); };
    AddDiarist("B");
    engine.Step();

    // A fails in this frame again and B still has its turn. With the failure of the frame before,
    // that makes two abandoned callbacks but a single line in the log.
    EXPECT_EQ(NextFrame(), "frameA frameB ");
    EXPECT_EQ(engine.Guard.NoOfAbandoned(), 2);
    EXPECT_EQ(engine.Log.Lines, std::vector<std::string>{"Abandoned the frame step of A: no more nodes"});
}

/// Fails in every step that the engine calls, and in a routine that it starts.
struct Faulty : SceneScript {
    static void Fail() { throw Failure("no more nodes"); }

    void OnCreate() override { Fail(); }
    void OnStart() override {
        // Started before the failure below, so the routine remains although the start step is
        // abandoned.
        StartRoutine({0, TimeBase::Scaled, Fail});
        Fail();
    }
    void OnFixedStep() override { Fail(); }
    void OnFrame() override { Fail(); }
};

TEST_F(EngineLoop, EveryKindOfCallbackIsAbandonedAloneAndCounted) {
    engine.Objects.Create("Faulty").Add<Faulty>();
    Button& button = engine.Objects.Create("Button").Add<Button>();
    button.Area = {0, 0, 10, 10};
    button.OnClick = Faulty::Fail;

    engine.Input.State = {.TouchCount = 1, .FirstTouch = {5, 5}};
    engine.Step();
    // Letting go in the second frame fires the button's handler. The third frame brings the first
    // fixed step.
    engine.Input.State = {};
    engine.Step(2);

    const std::string failure = ": no more nodes";
    EXPECT_EQ(engine.Log.Lines, (std::vector<std::string>{
                                    "Abandoned the creation step of Faulty" + failure,
                                    "Abandoned the start step of Faulty" + failure,
                                    "Abandoned the routine of Faulty" + failure,
                                    "Abandoned the frame step of Faulty" + failure,
                                    "Abandoned the handler of Button" + failure,
                                    "Abandoned the fixed step of Faulty" + failure,
                                }));
    EXPECT_EQ(engine.Guard.NoOfAbandoned(), 8) << "three frame steps and one of each other kind";
}

TEST_F(EngineLoop, AFixedStepLastsItsOwnLength) {
    std::vector<float> lengths;
    Diarist& script = AddDiarist("A");
    script.EveryFrame = [&] { lengths.push_back(engine.DeltaTime()); };
    script.EveryFixedStep = script.EveryFrame;

    engine.Step(3);
    const float frame = TestEngine::FrameSeconds;
    // The first frame has no length yet, the second has the usual one, and the third runs a fixed
    // step before its frame step. The same function reads both lengths, so DeltaTime itself must
    // change between the two.
    EXPECT_EQ(lengths, (std::vector<float>{0, frame, Engine::FixedStep, frame}));
}

TEST_F(EngineLoop, AStallCountsAsRealTimeButBringsNoBurstOfFixedSteps) {
    Diarist& script = AddDiarist("A");
    engine.Step();
    script.StartRoutine({10, TimeBase::Real, [&] { journal += "real "; }});
    script.StartRoutine({1, TimeBase::Scaled, [&] { journal += "scaled "; }});

    engine.WallClock.Now += 60;
    // The whole minute counts for the routine in real time, but the fixed steps stop at five and
    // the scaled second is not over yet.
    EXPECT_EQ(NextFrame(), "real fixedA fixedA fixedA fixedA fixedA frameA ");

    engine.TimeScale = 0.5f;
    // At half speed this adds 0.85 scaled seconds and the next wait 0.1. That is 0.95 in all, so
    // the routine falls due only with the small share, roughly 0.05 to 0.15, that the stalled
    // frame was allowed to add.
    engine.Wait(1.7);
    EXPECT_EQ(journal.find("scaled"), std::string::npos);
    engine.Wait(0.2);
    EXPECT_NE(journal.find("scaled"), std::string::npos);
}

TEST(SeededRandom, RepeatsForASeedAndKeepsToItsRanges) {
    SeededRandom random{Seed{5}};
    SeededRandom twin{Seed{5}};
    std::set<std::int64_t> drawn;
    for (int i = 0; i < 100; ++i) {
        const std::int64_t number = random.IntBelow(-1, 3);
        // The twin draws in step with the first, so equal seeds must agree at each of the hundred
        // draws.
        EXPECT_EQ(number, twin.IntBelow(-1, 3));
        drawn.insert(number);
    }
    // The upper bound is left out and the lower one is included, also when it is negative.
    EXPECT_EQ(drawn, (std::set<std::int64_t>{-1, 0, 1, 2}));
    // An empty range gives its lower bound rather than failing.
    EXPECT_EQ(random.IntBelow(4, 4), 4);
    EXPECT_NEAR(random.FloatBetween(2, 3), 2.5, 0.5);
}

}  // namespace
}  // namespace blockwright
