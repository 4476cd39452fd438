/*
 * Checks component lifetime and assignment errors: owners free what they own, tokens and
 * notifications report a component's end, and a failed Assign raises EConvertError. Probes record
 * their destruction in a shared list and keep the last component they were told was removed, so
 * the tests can look at both after a delete. The last test changes the set of owned components
 * while a notification is being passed through it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Classes.h"

namespace {

std::vector<std::string> g_destroyed;

class TProbe : public TComponent {
 public:
  TProbe(TComponent* owner, std::string label) : TComponent(owner), label_(std::move(label)) {}
  // Runs before the base destructor frees the owned components, so an owner's label comes ahead of
  // its children's.
  ~TProbe() override { g_destroyed.push_back(label_); }
  TComponent* removed = nullptr;

 protected:
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    if (op == opRemove) removed = c;
  }

 private:
  std::string label_;
};

}  // namespace

TEST(Component, OwnerFreesOwnedInReverseOrderOfCreation) {
  g_destroyed.clear();
  auto* root = new TProbe(nullptr, "root");
  new TProbe(root, "a");
  auto* b = new TProbe(root, "b");
  new TProbe(b, "b1");
  new TProbe(root, "c");
  EXPECT_EQ(root->ComponentCount(), 3);
  delete root;
  // b1 stands between b and a because deleting b frees its own child before root moves on to a.
  EXPECT_EQ(g_destroyed, (std::vector<std::string>{"root", "c", "b", "b1", "a"}));
}

TEST(Component, DeletedChildLeavesItsOwner) {
  TProbe root(nullptr, "root");
  auto* a = new TProbe(&root, "a");
  a->SetName("Alpha");
  EXPECT_EQ(root.FindComponent("ALPHA"), a);
  // The child must drop out of root's list here, or root would delete it again at the end of the
  // scope.
  delete a;
  EXPECT_EQ(root.ComponentCount(), 0);
  EXPECT_EQ(root.FindComponent("Alpha"), nullptr);
}

TEST(Component, AnAliveTokenTurnsFalseWhenItsComponentIsFreed) {
  TProbe root(nullptr, "root");
  auto* a = new TProbe(&root, "a");
  const TAliveToken token = a->AliveToken();
  EXPECT_TRUE(token);
  delete a;
  EXPECT_FALSE(token);
  EXPECT_FALSE(TAliveToken{});
  // Freed by its owner, too.
  auto* b = new TProbe(&root, "b");
  const TAliveToken owned = b->AliveToken();
  root.DestroyComponents();
  EXPECT_FALSE(owned);
}

TEST(Component, FreeNotificationTellsTheWatcherOnce) {
  TProbe watcher(nullptr, "w");
  auto* watched = new TProbe(nullptr, "x");
  watched->FreeNotification(&watcher);
  delete watched;
  EXPECT_EQ(watcher.removed, watched);
  // After removal the link is gone on both sides: a later delete of the watcher is safe.
  auto* other = new TProbe(nullptr, "y");
  other->FreeNotification(&watcher);
  other->RemoveFreeNotification(&watcher);
  // Still holds the address from the first delete; cleared so that null afterwards proves no
  // notice came.
  watcher.removed = nullptr;
  delete other;
  EXPECT_EQ(watcher.removed, nullptr);
}

TEST(Persistent, AssignBetweenUnrelatedClassesRaisesConvertError) {
  TProbe a(nullptr, "a"), b(nullptr, "b");
  try {
    a.Assign(&b);
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TProbe to a TProbe");
  }
}

TEST(Persistent, AssignFromNothingRaisesConvertError) {
  TStringList list;
  list.Add("kept");
  try {
    list.Assign(nullptr);
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a nil to a TStringList");
  }
  // The failed Assign must raise before it clears the list.
  EXPECT_EQ(list.Count(), 1);
}

namespace {

// Frees a sibling when it hears that some component goes away.
class TSiblingFreer : public TComponent {
 public:
  using TComponent::TComponent;
  TComponent* victim = nullptr;

 protected:
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    // When the victim itself is the one going away it is already being destroyed, so it must not
    // be deleted here.
    if (op == opRemove && victim != nullptr && c != victim) {
      TComponent* v = victim;
      // Cleared before the delete, since that delete can send opRemove back to this handler.
      victim = nullptr;
      delete v;
    }
  }
};

}  // namespace

TEST(Component, AHandlerMayFreeASiblingDuringANotification) {
  TComponent root(nullptr);
  new TComponent(&root);
  auto* freer = new TSiblingFreer(&root);
  freer->victim = new TComponent(&root);
  new TComponent(&root);
  auto* watched = new TComponent(nullptr);
  // The link works both ways: root is told of watched's end although the call was made on root.
  root.FreeNotification(watched);
  delete watched;  // root tells its owned components, one of which frees another
  // Four were owned and only the victim is gone; one component created after it was still to be
  // told when the list shrank.
  EXPECT_EQ(root.ComponentCount(), 3);
}
