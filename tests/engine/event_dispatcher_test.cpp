/*
 * Sends touches and keys through the dispatcher and checks which listeners hear them, in what
 * order, and when a change of listener, node, scene or switch takes effect. Handlers made by the
 * fixture append a name and a phase to one shared log, and a tap sends began, moved and ended for
 * a single touch, so a test can compare the log with a whole expected sequence. The fixture starts
 * a running scene first, because a scene-graph listener is heard only while its node is in the
 * scene the dispatcher holds. Nodes drawn on top are asked first, and the answer to began settles
 * who gets the later phases.
 */
#include "engine/input/event_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/autorelease_pool.h"
#include "engine/scene/layer.h"
#include "engine/scene/world.h"
#include "test_support.h"

namespace engine {
namespace {

class EventDispatcherTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = runScene();
  }

  EventDispatcher& dispatcher() { return *director().getEventDispatcher(); }

  // A one-by-one listener on `node` that logs "<name>.<phase>" and claims when told.
  EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim,
                                     bool swallow) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    // The name and the answer are copied into the handlers, which outlive this call and run when a
    // touch is dispatched. The entry is logged before the answer is returned, so a refused touch
    // shows in the log too.
    listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
      log_.push_back(name + ".began");
      return claim;
    };
    listener->onTouchMoved = [this, name](Touch*, Event*) { log_.push_back(name + ".moved"); };
    listener->onTouchEnded = [this, name](Touch*, Event*) { log_.push_back(name + ".ended"); };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    // The pointer is borrowed: once the autorelease pool is drained, the listener lives only while
    // it is registered or something else holds a reference.
    return listener;
  }

  void tap(Vec2 at = {10, 10}) {
    // One touch with id 1 goes through all the phases, so a claim made at began is matched by the
    // later ones. Two taps in a row reuse the id, which would bring a stale claim to light.
    Touch touch(1, at);
    dispatcher().dispatchTouches(TouchPhase::Began, {&touch});
    touch.moveTo(at + Vec2(1, 1));
    dispatcher().dispatchTouches(TouchPhase::Moved, {&touch});
    dispatcher().dispatchTouches(TouchPhase::Ended, {&touch});
  }

  // The parent's reference keeps the node alive, so the returned pointer must not be relied on
  // after the node is removed.
  Node* addNode(Node* parent, int z) {
    Node* node = Node::create();
    parent->addChild(node, z);
    return node;
  }

  Scene* scene_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(EventDispatcherTest, TopmostListenerHearsFirstAndSwallowingStopsTheRest) {
  Node* below = addNode(scene_, 0);
  Node* above = addNode(scene_, 5);
  listen(below, "below", true, false);
  // Registered second but drawn on top at z 5, so it is asked first. Its claim with swallowing
  // ends the round, and the lower listener, which would have claimed too, does not even hear
  // began.
  listen(above, "above", true, true);
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"above.began", "above.moved", "above.ended"}));
}

TEST_F(EventDispatcherTest, NonSwallowingClaimsShareTheTouch) {
  Node* below = addNode(scene_, 0);
  Node* above = addNode(scene_, 5);
  listen(below, "below", true, false);
  // Without swallowing the touch is offered on down, and both claims stand. The log then runs
  // phase by phase, with the upper listener first in each, rather than finishing one listener
  // before the next.
  listen(above, "above", true, false);
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"above.began", "below.began", "above.moved",
                                            "below.moved", "above.ended", "below.ended"}));
}

TEST_F(EventDispatcherTest, HearsOnlyOverTheSceneItIsGivenAndFollowsTheDirectorsSwitches) {
  listen(addNode(scene_, 0), "first", true, false);
  RefPtr<Scene> next = Scene::create();
  // This listener is registered and enabled from the start, but its scene is not running yet, so
  // the first tap must pass it by.
  listen(addNode(next.get(), 0), "next", true, false);
  EXPECT_EQ(dispatcher().getScene(), scene_);
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"first.began", "first.moved", "first.ended"}));

  log_.clear();
  director().pushScene(next.get());
  // A frame is run before the check, so the test does not depend on the dispatcher changing scene
  // in the middle of a frame.
  step();
  EXPECT_EQ(dispatcher().getScene(), next.get());
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"next.began", "next.moved", "next.ended"}));

  log_.clear();
  dispatcher().setScene(nullptr);
  tap();
  EXPECT_TRUE(log_.empty()) << "no scene, no scene-graph listener";
}

TEST_F(EventDispatcherTest, ANodeKeepsTheWorldItWasMadeInAcrossAReset) {
  RefPtr<Node> old = Node::create();
  World* oldWorld = &old->getWorld();
  EXPECT_EQ(oldWorld, director().getWorld());
  int ticks = 0;
  // The count would rise if the reset left this callback scheduled, or if joining a scene of the
  // new world started it again.
  old->schedule([&](float) { ++ticks; }, "tick");
  // From here on the fixture's scene belongs to the director that was dropped, which is why a new
  // running scene is made below.
  Director::resetInstance();
  EXPECT_NE(director().getWorld(), oldWorld);
  EXPECT_EQ(&Node::create()->getWorld(), director().getWorld());
  runScene()->addChild(old.get());
  step(3);
  EXPECT_EQ(&old->getWorld(), oldWorld);
  EXPECT_EQ(ticks, 0) << "the reset stopped its callbacks; the new world never took them";
  old->removeFromParent();
}

TEST_F(EventDispatcherTest, RefusedTouchGetsNoMovesOrEnd) {
  // A claim is what earns the later phases. This listener is set to swallow but answers no, so it
  // is passed over for the rest of the tap.
  listen(addNode(scene_, 0), "n", false, true);
  tap();
  EXPECT_EQ(log_, std::vector<std::string>{"n.began"});
}

TEST_F(EventDispatcherTest, DrawOrderDecidesAcrossNestingAndNegativeZ) {
  Node* parent = addNode(scene_, 1);
  Node* childBelowParent = addNode(parent, -1);
  Node* childAbove = addNode(parent, 2);
  Node* later = addNode(scene_, 1);  // same z as parent, added later: drawn after it
  // All four refuse, so each hears began and nothing more, and the log is the bare order. Drawing
  // goes belowParent (-1), parent, childAbove (2), then later; touches are offered in exactly the
  // reverse.
  listen(parent, "parent", false, false);
  listen(childBelowParent, "belowParent", false, false);
  listen(childAbove, "childAbove", false, false);
  listen(later, "later", false, false);
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"later.began", "childAbove.began", "parent.began",
                                            "belowParent.began"}));
}

TEST_F(EventDispatcherTest, GlobalSwitchDropsEverythingWhileOff) {
  listen(addNode(scene_, 0), "n", true, true);
  dispatcher().setEnabled(false);
  tap();
  dispatcher().dispatchKey(KeyCode::Back, false);
  EXPECT_TRUE(log_.empty());
  dispatcher().setEnabled(true);
  tap();
  // Three entries are the phases of the second tap alone: what was dropped while input was off is
  // not played back.
  EXPECT_EQ(log_.size(), 3u);
}

// A touch that ends while input is off leaves no claim behind for the next
// touch with its id; one claimed before the switch and still down when input
// returns goes on getting its moves and its end.
TEST_F(EventDispatcherTest, SwitchOffRetiresEndedClaimsAndKeepsHeldOnes) {
  auto* listener = listen(addNode(scene_, 0), "n", true, false);
  Touch lifted(1, {10, 10});
  dispatcher().dispatchTouches(TouchPhase::Began, {&lifted});
  Touch held(2, {20, 20});
  dispatcher().dispatchTouches(TouchPhase::Began, {&held});
  dispatcher().setEnabled(false);
  lifted.moveTo({11, 11});
  dispatcher().dispatchTouches(TouchPhase::Moved, {&lifted});
  // No handler hears this end, yet it has to retire the claim on id 1. Otherwise the next touch
  // given that id would be taken as already claimed.
  dispatcher().dispatchTouches(TouchPhase::Ended, {&lifted});
  held.moveTo({21, 21});
  // A dropped move changes no claim: id 2 is still down, so its claim must outlast the time input
  // is off.
  dispatcher().dispatchTouches(TouchPhase::Moved, {&held});
  EXPECT_EQ(log_, (std::vector<std::string>{"n.began", "n.began"}));
  EXPECT_FALSE(listener->hasClaimed(1));
  EXPECT_TRUE(listener->hasClaimed(2));

  dispatcher().setEnabled(true);
  // The lifted finger's id comes back as a touch the listener refuses: no
  // stale claim hands it the moves.
  listener->onTouchBegan = [this](Touch*, Event*) {
    log_.push_back("n.refused");
    return false;
  };
  Touch again(1, {30, 30});
  dispatcher().dispatchTouches(TouchPhase::Began, {&again});
  again.moveTo({31, 31});
  dispatcher().dispatchTouches(TouchPhase::Moved, {&again});
  dispatcher().dispatchTouches(TouchPhase::Ended, {&again});
  // The listener now refuses new touches, but the held one was claimed at its own began and is not
  // asked again, so its move and its end arrive.
  held.moveTo({22, 22});
  dispatcher().dispatchTouches(TouchPhase::Moved, {&held});
  dispatcher().dispatchTouches(TouchPhase::Ended, {&held});
  EXPECT_EQ(log_,
            (std::vector<std::string>{"n.began", "n.began", "n.refused", "n.moved", "n.ended"}));
  EXPECT_FALSE(listener->hasClaimed(2));
}

TEST_F(EventDispatcherTest, DisabledListenerAndListenerOfNodeOutOfSceneAreSilent) {
  // The two listeners are silent for different reasons: this one's node is in the scene but the
  // listener is off, while the other is on but its node has no place in the scene.
  auto* disabled = listen(addNode(scene_, 0), "disabled", true, false);
  disabled->setEnabled(false);
  RefPtr<Node> detached = Node::create();
  listen(detached.get(), "detached", true, false);
  tap();
  EXPECT_TRUE(log_.empty());
}

TEST_F(EventDispatcherTest, ListenerMaySwitchItselfOffOrRemoveItsNodeDuringDispatch) {
  Node* node = addNode(scene_, 0);
  auto* listener = listen(node, "n", true, false);
  // The handler logs nothing itself and claims the touch after removing its own node. Any "n"
  // entry in the log would therefore mean the claim had outlived the node.
  listener->onTouchBegan = [&](Touch*, Event*) {
    node->removeFromParent();
    return true;
  };
  // At z -1 this node is asked after the one that removes itself, so its began shows that the
  // round went on. It switches itself off at moved, so the ended of the first tap and the whole
  // second tap are missing.
  Node* other = addNode(scene_, -1);
  auto* second = listen(other, "other", true, false);
  second->onTouchMoved = [&](Touch*, Event*) {
    second->setEnabled(false);
    log_.push_back("other.moved");
  };
  tap();
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"other.began", "other.moved"}))
      << "the removed node's listener and the switched-off one stay silent";
}

TEST_F(EventDispatcherTest, AllAtOnceListenerGetsWhatNoSwallowingListenerTook) {
  listen(addNode(scene_, 1), "one", true, true);
  auto* all = EventListenerTouchAllAtOnce::create();
  std::vector<int> seen;
  all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
    for (Touch* t : touches) seen.push_back(t->getId());
  };
  dispatcher().addEventListenerWithSceneGraphPriority(all, addNode(scene_, 0));
  // The one-by-one listener claims every touch: nothing is left.
  Touch first(1, {0, 0}), second(2, {5, 5});
  // Both touches are claimed and swallowed one by one, so nothing is left over for the all-at-once
  // listener.
  dispatcher().dispatchTouches(TouchPhase::Began, {&first, &second});
  EXPECT_TRUE(seen.empty());
  dispatcher().removeAllEventListeners();
  dispatcher().addEventListenerWithSceneGraphPriority(all, scene_);
  // With the claiming listener gone the same two touches are left over, and their ids arrive in
  // the order they were dispatched.
  dispatcher().dispatchTouches(TouchPhase::Began, {&first, &second});
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

// Both kinds of listener are ordered once, when the touch arrives: one that
// a handler removes (and frees) stays silent, and one a handler adds hears
// from the next touch on.
TEST_F(EventDispatcherTest, ListenersChangedByAHandlerTakeEffectFromTheNextTouch) {
  auto allAtOnce = [this](const std::string& name) {
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [this, name](const std::vector<Touch*>&, Event*) {
      log_.push_back(name + ".began");
    };
    return all;
  };
  Node* doomed = addNode(scene_, 0);
  dispatcher().addEventListenerWithSceneGraphPriority(allAtOnce("doomed"), doomed);
  auto* first = listen(addNode(scene_, 1), "first", false, false);
  first->onTouchBegan = [&](Touch*, Event*) {
    log_.push_back("first.began");
    // True on the first tap only. The second tap finds the pointer cleared and just logs, so the
    // listeners are changed once.
    if (doomed) {
      dispatcher().removeEventListenersForTarget(doomed);
      doomed->removeFromParent();
      doomed = nullptr;
      // The new node is at z 2, above "first", yet its listener is heard after it on the second
      // tap: one-by-one listeners are served before all-at-once ones, whatever their nodes' order.
      dispatcher().addEventListenerWithSceneGraphPriority(allAtOnce("added"), addNode(scene_, 2));
    }
    // Refusing leaves the touch free for the all-at-once listeners, so the silence on the first
    // tap comes from the removal and not from a claim.
    return false;
  };
  tap();
  tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"first.began", "first.began", "added.began"}));
}

// Enough removals to close up the dispatcher's empty slots: the listeners
// left hear in the order they would have heard without the removals.
TEST_F(EventDispatcherTest, ManyRemovalsKeepTheRestInTheirOrder) {
  Node* shared = addNode(scene_, 0);
  std::vector<EventListenerTouchOneByOne*> listeners;
  for (int i = 0; i < 60; ++i) {
    Node* own = addNode(scene_, 1);
    listen(own, "own" + std::to_string(i), false, false);
    listeners.push_back(listen(shared, "shared" + std::to_string(i), false, false));
    // Nodes 0, 3, 6 and so on up to 57 stay: 20 of the 60.
    if (i % 3 != 0) own->removeFromParent();
  }
  // The nodes taken out go, and their listeners with them.
  AutoreleasePool::instance().drain();
  // Listener 1 is among those removed below. The pool has already let go, so without this
  // reference the removal would free it and it could not be added again.
  const RefPtr<EventListenerTouchOneByOne> again = listeners[1];
  for (int i = 0; i < 60; ++i)
    if (i % 4 != 0) dispatcher().removeEventListener(listeners[size_t(i)]);
  EXPECT_FALSE(again->isRegistered());
  // Twenty listeners on their own nodes, and 15 on the shared node, those numbered 0, 4, 8 up to
  // 56.
  EXPECT_EQ(dispatcher().listenerCount(), 20u + 15u);
  // Added again, it hears last among the shared node's listeners.
  dispatcher().addEventListenerWithSceneGraphPriority(again.get(), shared);
  tap();
  std::vector<std::string> expected;
  // The separate nodes share z 1, so the last added is drawn on top and heard first, hence
  // counting down. Listeners on one node are heard in the order they were added, hence counting up
  // in the next loop.
  for (int i = 57; i >= 0; i -= 3) expected.push_back("own" + std::to_string(i) + ".began");
  for (int i = 0; i < 60; i += 4) expected.push_back("shared" + std::to_string(i) + ".began");
  expected.push_back("shared1.began");
  EXPECT_EQ(log_, expected);
}

TEST_F(EventDispatcherTest, RemovingAListenerAnotherDispatcherHoldsLeavesItRegistered) {
  auto* listener = listen(addNode(scene_, 0), "held", false, false);
  EventDispatcher other;
  // The second dispatcher holds nothing, so it must not go by the listener's registered state,
  // which was set by the first one.
  other.removeEventListener(listener);
  EXPECT_TRUE(listener->isRegistered());
  tap();
  EXPECT_EQ(log_, std::vector<std::string>{"held.began"});
}

// A listener's handler may hold the last reference to another node with
// listeners: freeing the first frees the second, which takes its own out.
TEST_F(EventDispatcherTest, AListenerFreedWithItsNodeMayFreeAnotherListenersNode) {
  Node* owner = addNode(scene_, 0);
  RefPtr<Node> held = Node::create();
  listen(held.get(), "held", false, false);
  auto* holder = listen(owner, "holder", false, false);
  // The handler's copy of the pointer becomes the node's last owner once the local one is cleared
  // and the pool is drained.
  holder->onTouchMoved = [held](Touch*, Event*) {};
  held = nullptr;
  AutoreleasePool::instance().drain();
  // Removing the holder frees its handler, then the held node, whose own listener is taken out
  // while this call is still at work. The dispatcher has to bear being changed in the middle of
  // its own removal.
  dispatcher().removeEventListenersForTarget(owner);
  EXPECT_EQ(dispatcher().listenerCount(), 0u);
  tap();
  EXPECT_TRUE(log_.empty());
}

TEST_F(EventDispatcherTest, KeyboardListenerHearsTheBackKeyOnRelease) {
  auto* keys = EventListenerKeyboard::create();
  std::vector<KeyCode> released;
  keys->onKeyReleased = [&](KeyCode key, Event*) { released.push_back(key); };
  dispatcher().addEventListenerWithSceneGraphPriority(keys, scene_);
  // Only a release handler is set, so the press must pass without being recorded and without
  // calling an empty handler.
  dispatcher().dispatchKey(KeyCode::Back, true);
  dispatcher().dispatchKey(KeyCode::Back, false);
  EXPECT_EQ(released, std::vector<KeyCode>{KeyCode::Back});
}

TEST_F(EventDispatcherTest, TouchCarriesPreviousLocation) {
  Touch touch(7, {10, 20});
  // One move from (10, 20) to (15, 25) gives a delta of (5, 5), the present location less the
  // previous one.
  touch.moveTo({15, 25});
  EXPECT_EQ(touch.getPreviousLocation(), Vec2(10, 20));
  EXPECT_EQ(touch.getLocation(), Vec2(15, 25));
  EXPECT_EQ(touch.getDelta(), Vec2(5, 5));
  EXPECT_EQ(touch.getStartLocation(), Vec2(10, 20));
}

}  // namespace
}  // namespace engine
