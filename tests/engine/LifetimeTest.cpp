/*
 * Checks how long components, references, callbacks, events and tasks live, above all when one of
 * them is destroyed while it is running. Counter and Recorder leave traces in a number and a log,
 * from which the tests read what ran and in which order. Destruction comes in two forms:
 * DestroyNode takes effect with a later Step, while DestroyNow ends the object for its callbacks
 * and tasks at once.
 */
#include <gmock/gmock.h>

#include "engine/scene/Stage.h"
#include "tests/support/EngineFixture.h"

namespace VL {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lifetimes = EngineFixture;
using Tasks = EngineFixture;
using Log = std::vector<std::string>;

struct Counter : Component {
  void Add(int amount) { total += amount; }
  // Counts once as soon as it starts and once more for each frame after that. It never returns, so
  // a test has to stop it or destroy its owner.
  Task CountFrames() {
    while (true) {
      ++total;
      co_await NextFrame();
    }
  }

  int total = 0;
  Event<int> changed;
};

struct Recorder : Component {
  // Keeps a pointer to the log, which must outlive the node because OnDestroy still writes to it.
  explicit Recorder(Log& log) : log(&log) {}
  void Note(const char* hook) { log->push_back(GetNode().Name() + " " + hook); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Log* log;
};

TEST_F(Lifetimes, ReferencesAndCallbacksEndWithTheirObject) {
  const Ref<Counter> counter = scene.CreateChild().AddComponent<Counter>();
  const Action<int> add{counter, &Counter::Add};
  add(2);
  counter->DestroyNode();
  // The node is only marked for destruction, so this call still arrives and makes 2 + 3.
  add(3);
  EXPECT_EQ(counter->total, 5);

  Step();
  EXPECT_FALSE(counter);
  EXPECT_FALSE(add);
  // Calling an action whose target is gone does nothing, while reaching through the dead reference
  // throws.
  add(1);
  EXPECT_THROW(counter->Add(1), std::logic_error);
}

TEST_F(Lifetimes, ACapturingLambdaNeedsAnOwner) {
  const auto capturing = [this] { Step(); };
  // Checked while compiling: a lambda with captures is refused unless Unowned marks it as having
  // no owner. The second line also shows that a listener may leave out the event's argument.
  static_assert(!std::is_constructible_v<Action<>, decltype(capturing)>);
  static_assert(std::is_constructible_v<Action<int>, decltype(Unowned(capturing))>);
}

TEST_F(Lifetimes, AListenerMayDestroyItsOwnerOrDeleteTheEvent) {
  Counter& counter = scene.CreateChild().AddComponent<Counter>();
  counter.changed.Add(&counter, [&counter] {
    counter.GetNode().DestroyNow();
    // Writes to the counter after destroying it, so its memory must last until the listener
    // returns. The next listener has the same owner and must be skipped.
    counter.total = 1;
  });
  counter.changed.Add(&counter, [] { FAIL() << "its owner is gone"; });
  counter.changed(1);

  auto event = std::make_unique<Event<>>();
  int calls = 0;
  // The event is deleted in the middle of its own call, yet the listener after this one must still
  // run.
  event->Add(Unowned([&] { event.reset(); }));
  event->Add(Unowned([&] { ++calls; }));
  (*event)();
  EXPECT_EQ(calls, 1);
}

TEST_F(Lifetimes, HooksWaitForAHeldBackSceneAndRunChildrenFirst) {
  Log log;
  Node& held = Stage::Inst().AddScene("scene", false);
  held.AddComponent<Recorder>(log);
  held.CreateChild("child").AddComponent<Recorder>(log);
  Step();
  EXPECT_TRUE(log.empty());

  held.SetActive(true);
  // The child has already woken when it is hidden here, so it logs a disable but never starts or
  // updates.
  held.Child(0).SetActive(false);
  Step();
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("child awake", "child enable", "scene awake", "scene enable",
                                                  "child disable", "scene start", "scene update"));
  held.DestroyNow();
  Step();
  // Destruction runs from the parent down. The child was already disabled and gets no second
  // disable.
  EXPECT_THAT(log, ElementsAre("scene disable", "scene destroy", "child destroy"));
}

TEST_F(Lifetimes, ACloneKeepsItsStateAndRefersToItsOwnParts) {
  struct Holder : Component {
    std::vector<Ref<Counter>> counters;
    Action<int> inward, outward;
    TaskHandle idling;
  };
  Counter& outside = scene.CreateChild().AddComponent<Counter>();
  Holder& original = scene.CreateChild().AddComponent<Holder>();
  Counter& inside = original.GetNode().CreateChild("inside").AddComponent<Counter>();
  inside.total = 7;
  inside.changed.Add(&inside, &Counter::Add);
  // One reference points inside the copied node and one outside it. The clone must redirect the
  // first to its own part and keep the second.
  original.counters = {inside, outside};
  original.inward = {&inside, &Counter::Add};
  original.outward = {&outside, &Counter::Add};
  original.idling = original.StartTask([]() -> Task { co_await Seconds(9); });

  const Ref<Holder> clone = Clone(original, original.GetNode());
  EXPECT_EQ(clone->counters[0].Get(), clone->GetNode().Find("inside")->GetComponent<Counter>());
  EXPECT_EQ(clone->counters[0]->total, 7);
  // State is copied, but listeners, running tasks and actions aimed at a copied part are not. An
  // action aimed outside is kept.
  EXPECT_TRUE(clone->counters[0]->changed.IsEmpty());
  EXPECT_EQ(clone->counters[1].Get(), &outside);
  EXPECT_FALSE(clone->inward);
  EXPECT_TRUE(clone->outward);
  EXPECT_FALSE(clone->idling);
  // Copying a reference outside of cloning must still give the original's part.
  EXPECT_EQ(Ref(original.counters[0]).Get(), &inside);

  // The clone was made under the original and would be destroyed with it if it were not moved out
  // first.
  clone->GetNode().SetParent(scene);
  original.GetNode().DestroyNow();
  Step();
  EXPECT_EQ(clone->counters[0]->total, 7);
}

TEST_F(Lifetimes, ReparentingCanKeepTheWorldPlacement) {
  Node& mirror = scene.CreateChild();
  // A negative scale together with a turn is a hard case, since the node must take on a mirrored
  // placement of its own to stay where it was.
  mirror.SetScale({-2, 2});
  mirror.SetRotation(30);
  mirror.SetPosition({100, 50});
  Node& node = scene.CreateChild();
  node.SetPosition({-20, 10});
  const Vec2 corner = node.ToWorld({5, 7});
  node.SetParent(mirror, true);
  EXPECT_NEAR((node.ToWorld({5, 7}) - corner).Length(), 0, 0.01);
  // The node is now a child of mirror, so this would close a circle.
  EXPECT_THROW(mirror.SetParent(node), std::logic_error);
}

TEST_F(Tasks, WaitsEndOnTheirFrame) {
  Object owner;
  std::vector<int64_t> frames;
  engine.SetTimeScale(2);
  owner.StartTask([&]() -> Task {
    const auto note = [&] { frames.push_back(engine.FrameCount()); };
    note();
    co_await NextFrame();
    co_await EndOfFrame();
    note();
    co_await Seconds(1);
    note();
    co_await RealSeconds(1);
    note();
    co_await Until([&] { return engine.FrameCount() == 100; });
    note();
  });
  Step(120);
  // Waiting for the end of a frame stays in frame 1. At double speed one second takes 30 frames
  // and ends at 31, while a real second ignores the speed, takes 60 and ends at 91.
  EXPECT_THAT(frames, ElementsAre(0, 1, 31, 91, 100));
}

TEST_F(Tasks, StopByHandleByHidingAndFromWithin) {
  Counter& counter = scene.CreateChild().AddComponent<Counter>();
  // Starting runs the task up to its first wait, so it has counted once before Stop.
  counter.StartTask(counter.CountFrames()).Stop();
  const TaskHandle hidden = counter.StartTask(counter.CountFrames());
  scene.SetActive(false);
  EXPECT_FALSE(hidden.IsRunning());
  // A task is refused while its node is hidden and does not even run its first part.
  EXPECT_FALSE(counter.StartTask(counter.CountFrames()));
  scene.SetActive(true);
  Step(3);
  // One count from each of the first two starts. Showing the scene again does not resume a stopped
  // task.
  EXPECT_EQ(counter.total, 2);

  auto owner = std::make_unique<Object>();
  owner->StartTask([&]() -> Task {
    // The task destroys its own owner while running. It may go on to its next wait, but must not
    // continue after it.
    owner.reset();
    co_await NextFrame();
    ADD_FAILURE() << "its owner is gone";
  });
  Step(2);
}

TEST_F(Tasks, ANodeMayDestroyItselfFromItsTask) {
  const Ref<Counter> counter = scene.CreateChild().AddComponent<Counter>();
  counter->StartTask([&self = *counter]() -> Task {
    co_await NextFrame();
    self.GetNode().DestroyNow();
    // The component must still be usable here, after its node is destroyed, until the task waits
    // again.
    self.Add(1);
    co_await NextFrame();
    ADD_FAILURE() << "its owner is gone";
  });
  Step(3);
  EXPECT_FALSE(counter);
}

TEST_F(Tasks, AwaitingTheMethodOfADestroyedObjectGoesOn) {
  Counter& counter = scene.CreateChild().AddComponent<Counter>();
  Object owner;
  // The waiting task belongs to another owner. When the counter dies, its endless method ends, and
  // the waiting task must go on and finish instead of hanging.
  const TaskHandle task = owner.StartTask([&]() -> Task { co_await counter.CountFrames(); });
  Step(2);
  counter.DestroyNode();
  Step(2);
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, ALateAnswerDoesNotReachAStoppedTask) {
  Object owner;
  Action<int> answer;
  const TaskHandle task = owner.StartTask([&]() -> Task {
    Signal answered;
    // The signal lives inside the task, so stopping the task destroys it and leaves the action
    // handed out here empty.
    answer = answered.Raiser();
    co_await answered;
  });
  EXPECT_TRUE(answer);
  task.Stop();
  EXPECT_FALSE(answer);
}

TEST_F(Tasks, AnExceptionUnwindsTheCallersAndIsReported) {
  Object owner;
  const auto failing = []() -> Task {
    // The wait makes the exception come in a later frame, out of reach of the code that started
    // the task. It has to pass through the awaiting task, skip the rest of it and arrive as a
    // single fault.
    co_await NextFrame();
    throw std::runtime_error("broken");
  };
  owner.StartTask([&]() -> Task {
    co_await failing();
    ADD_FAILURE() << "the exception was lost";
  });
  Step(2);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace VL
