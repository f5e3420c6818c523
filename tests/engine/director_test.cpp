/*
 * Exercises the director's scene stack, transitions, view mapping and task queue. Scene requests
 * don't act at once: a test asks for a switch and then steps a frame before it looks at the
 * running scene. During a transition both scenes run and input is off, and a further request waits
 * until the transition finishes. Scenes are held by RefPtr where they are inspected after the
 * director may have dropped them.
 */
#include "engine/director/director.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/director/transition_scene.h"
#include "engine/input/event_dispatcher.h"
#include "test_support.h"

namespace engine {
namespace {

class DirectorTest : public testing::EngineTest {};

// A transition that finishes after `frames` frames.
class StepTransition : public TransitionScene {
 public:
  // Follows the create pattern: a failed init releases the new object and returns null, while
  // success hands it to the autorelease pool, so the caller must retain it to keep it. The frame
  // count becomes seconds at 60 frames per second.
  static StepTransition* create(Scene* incoming, int frames) {
    auto* t = new StepTransition();
    if (!t->initWithDuration(frames / 60.0f, incoming)) {
      t->release();
      return nullptr;
    }
    t->frames_ = frames;
    t->autorelease();
    return t;
  }
  // The base enters first, then a callback counts the frames down.
  void onEnter() override {
    TransitionScene::onEnter();
    schedule(
        [this](float) {
          // The count is lowered before it is tested, so a count of 0 or 1 finishes on the first
          // tick.
          if (--frames_ <= 0) {
            // The callback is taken off before finish, so it can't fire again and finish twice.
            unschedule("count");
            finish();
          }
        },
        "count");
  }

 private:
  int frames_ = 0;
};

TEST_F(DirectorTest, RunAndReplaceEnterAndCleanScenes) {
  Scene* first = Scene::create();
  // Keeps the first scene readable after the replacement has dropped it from the stack.
  RefPtr<Scene> keepFirst(first);
  director().runWithScene(first);
  EXPECT_EQ(director().getRunningScene(), nullptr) << "the switch happens on the next frame";
  step();
  EXPECT_EQ(director().getRunningScene(), first);
  EXPECT_TRUE(first->isRunning());
  Scene* second = Scene::create();
  director().replaceScene(second);
  step();
  EXPECT_EQ(director().getRunningScene(), second);
  EXPECT_FALSE(first->isRunning());
  EXPECT_EQ(director().sceneStackSize(), 1u);
}

TEST_F(DirectorTest, PushPopAndPopToRoot) {
  Scene* root = runScene();
  RefPtr<Scene> a = Scene::create();
  RefPtr<Scene> b = Scene::create();
  director().pushScene(a.get());
  step();
  director().pushScene(b.get());
  step();
  // Pushing keeps the scenes below on the stack, but root no longer runs while it is covered.
  EXPECT_EQ(director().sceneStackSize(), 3u);
  EXPECT_FALSE(root->isRunning());
  director().popToRootScene();
  step();
  EXPECT_EQ(director().getRunningScene(), root);
  EXPECT_TRUE(root->isRunning());
  EXPECT_EQ(director().sceneStackSize(), 1u);
  // Popping the last scene leaves nothing to run, which ends the director.
  director().popScene();
  step();
  EXPECT_TRUE(director().isEnded());
  EXPECT_EQ(director().getRunningScene(), nullptr);
}

TEST_F(DirectorTest, TransitionSwitchesInputOffAndHandsOverAtItsEnd) {
  RefPtr<Scene> outgoing = runScene();
  RefPtr<Scene> incoming = Scene::create();
  director().replaceScene(StepTransition::create(incoming.get(), 5));
  // One frame only starts the transition, so the five-frame count is still going during these
  // checks.
  step();
  EXPECT_FALSE(director().getEventDispatcher()->isEnabled());
  EXPECT_TRUE(incoming->isRunning()) << "the incoming scene is entered when the transition starts";
  EXPECT_TRUE(outgoing->isRunning());
  // Eight frames cover the count of five and leave room for the handover.
  step(8);
  EXPECT_EQ(director().getRunningScene(), incoming.get());
  EXPECT_TRUE(director().getEventDispatcher()->isEnabled());
  EXPECT_FALSE(outgoing->isRunning());
  EXPECT_TRUE(incoming->isRunning());
}

TEST_F(DirectorTest, TransitionWithNothingRunningStartsFromAnEmptyScene) {
  RefPtr<Scene> incoming = Scene::create();
  director().runWithScene(StepTransition::create(incoming.get(), 2));
  step(5);
  EXPECT_EQ(director().getRunningScene(), incoming.get());
  EXPECT_TRUE(director().getEventDispatcher()->isEnabled());
}

// Only one pending request is kept: the second replaces the first, so "asked" must not be running
// at the end.
TEST_F(DirectorTest, ReplaceDuringATransitionWaitsForItsEndAndTheLastAskWins) {
  runScene();
  RefPtr<Scene> incoming = Scene::create();
  RefPtr<Scene> asked = Scene::create();
  RefPtr<Scene> askedLast = Scene::create();
  director().replaceScene(StepTransition::create(incoming.get(), 5));
  step(2);
  director().replaceScene(asked.get());
  director().replaceScene(askedLast.get());
  // Four frames in, the five-frame transition is still under way, so the request has to be
  // waiting.
  step(2);
  EXPECT_NE(director().getRunningScene(), askedLast.get());
  step(10);
  EXPECT_EQ(director().getRunningScene(), askedLast.get());
  EXPECT_FALSE(incoming->isRunning());
  EXPECT_FALSE(asked->isRunning());
  EXPECT_TRUE(askedLast->isRunning());
  EXPECT_TRUE(director().getEventDispatcher()->isEnabled());
}

// Root and a pushed scene run; a transition replaces the pushed one with `incoming`, and
// halfway through it a switch of each kind is asked. It is done as asked once the transition ends.
TEST_F(DirectorTest, ASwitchAskedDuringATransitionKeepsItsKind) {
  enum class Ask { Push, Pop, PopToRoot, Replace };
  struct Case {
    const char* name;
    Ask ask;
    // Root and "incoming" make two scenes when the transition ends. A push makes three, either pop
    // leaves one and a replace keeps two.
    size_t stackAfter;
    const char* runningAfter;     // "root", "incoming" or "asked"
    const char* runningAfterPop;  // after one more pop; "ended" when the game ends
  };
  const Case cases[] = {
      {"push", Ask::Push, 3, "asked", "incoming"},
      {"pop", Ask::Pop, 1, "root", "ended"},
      {"pop to root", Ask::PopToRoot, 1, "root", "ended"},
      {"replace", Ask::Replace, 2, "asked", "root"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases that end with the last scene popped leave an ended director behind, so each case
    // starts with a new one.
    Director::resetInstance();
    RefPtr<Scene> root = runScene();
    RefPtr<Scene> covered = Scene::create();
    RefPtr<Scene> incoming = Scene::create();
    RefPtr<Scene> asked = Scene::create();
    director().pushScene(covered.get());
    step();
    director().replaceScene(StepTransition::create(incoming.get(), 5));
    step(2);
    switch (c.ask) {
      case Ask::Push:
        director().pushScene(asked.get());
        break;
      case Ask::Pop:
        director().popScene();
        break;
      case Ask::PopToRoot:
        director().popToRootScene();
        break;
      case Ask::Replace:
        director().replaceScene(asked.get());
        break;
    }
    step(10);
    auto name = [&](const Scene* s) -> std::string {
      // Asked first, because an ended director has no running scene to compare.
      if (director().isEnded()) return "ended";
      return s == root.get()       ? "root"
             : s == incoming.get() ? "incoming"
             : s == asked.get()    ? "asked"
                                   : "other";
    };
    EXPECT_EQ(director().sceneStackSize(), c.stackAfter);
    EXPECT_EQ(name(director().getRunningScene()), c.runningAfter);
    EXPECT_TRUE(director().getRunningScene()->isRunning());
    // The extra pop reveals which scene lay beneath the top, which the stack size alone can't
    // tell.
    director().popScene();
    step();
    EXPECT_EQ(name(director().getRunningScene()), c.runningAfterPop);
  }
}

TEST_F(DirectorTest, NodeActionsAndSchedulesWaitUntilTheSceneRuns) {
  RefPtr<Scene> scene = Scene::create();
  int ticks = 0;
  scene->schedule([&](float) { ++ticks; }, "t");
  step(3);
  EXPECT_EQ(ticks, 0);
  director().runWithScene(scene.get());
  // The first of these frames only enters the scene, so the schedule ticks in the other two.
  step(3);
  EXPECT_EQ(ticks, 2) << "entered at the end of the first frame's update";
}

TEST_F(DirectorTest, ExactFitDesignResolutionMapsWindowToDesignSpace) {
  // ExactFit scales each axis on its own, here x by 2 and y by one half. Window y runs downwards
  // and design y upwards, so the window's top left maps to y 1024.
  View* view = View::create("test", {384, 2048});
  view->setDesignResolutionSize({768, 1024}, ResolutionPolicy::ExactFit);
  director().setView(view);
  EXPECT_EQ(director().getWinSize(), Size(768, 1024));
  const Vec2 topLeft = view->frameToDesign({0, 0});
  const Vec2 bottomRight = view->frameToDesign({384, 2048});
  EXPECT_EQ(topLeft, Vec2(0, 1024));
  EXPECT_EQ(bottomRight, Vec2(768, 0));
}

TEST_F(DirectorTest, TaskQueueRunsPostsFromOtherThreadsOnTheNextFrame) {
  int ran = 0;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) director().getTaskQueue().post([&] { ++ran; });
  });
  // Joining first guarantees that all 100 tasks are queued before the frame. The plain counter
  // needs no lock, because the tasks run inside step and not on the worker.
  worker.join();
  step();
  EXPECT_EQ(ran, 100);
}

}  // namespace
}  // namespace engine
