// The streaming room on the rtl alone (this program links nothing else): a tree of plain
// components read from a description and written back to the same text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/StringList.h"
#include "platform/streaming/Streaming.h"

namespace {

// Publishes two small component classes to the streaming registry, reads a tree of them from text
// and checks that writing it gives the same text. TNode holds the streamed state, while TTree is
// the root that adds a handler and a field the description reaches by name. RegisterTreeClasses
// has to run before the read, because those names are resolved through its registrations.
class TNode : public TComponent {
 public:
  explicit TNode(TComponent* Owner) : TComponent(Owner), FItems(std::make_unique<TStringList>()) {}
  int Weight() const { return FWeight; }
  void SetWeight(int V) { FWeight = V; }
  TNode* Link() const { return FLink; }
  void SetLink(TNode* V) { FLink = V; }
  TStrings* Items() const { return FItems.get(); }
  TNotifyEvent OnPing;

 private:
  int FWeight = 0;
  // Not owned, and free to point back up the tree: Second links to its own root.
  TNode* FLink = nullptr;
  std::unique_ptr<TStringList> FItems;
};

class TTree : public TNode {
 public:
  using TNode::TNode;
  // Filled by the reader with the component of the same name, through RegisterField.
  TNode* First = nullptr;
  std::vector<std::string> pings;
  void Pinged(TObject* Sender) { pings.push_back(static_cast<TComponent*>(Sender)->Name()); }
};

void RegisterTreeClasses() {
  RegisterStreamingClasses();
  // The 0 is the default of Weight: Second keeps it, so no Weight line is written for Second.
  TPublishClass<TNode, TComponent>()
      .Integer("Weight", &TNode::Weight, &TNode::SetWeight, 0)
      .Component<TNode>("Link", &TNode::Link, &TNode::SetLink)
      .Object("Items", "TStrings", &TNode::Items)
      .Event("OnPing", &TNode::OnPing);
  TPublishClass<TTree, TNode>();
  RegisterHandler<TTree>("Pinged", &TTree::Pinged);
  RegisterField<TTree>("First", &TTree::First);
}

// Serves as input and as expected output, so its indentation and property order must be the
// writer's. First links to Second before Second has been described.
const char* kTree =
    "object Tree: TTree\n"
    "  Tag = 7\n"
    "  object First: TNode\n"
    "    Weight = 3\n"
    "    Link = Second\n"
    "    Items.Strings = (\n"
    "      'a'\n"
    "      'b')\n"
    "    OnPing = Pinged\n"
    "  end\n"
    "  object Second: TNode\n"
    "    Link = Tree\n"
    "  end\n"
    "end\n";

}  // namespace

TEST(StreamingRoom, APlainComponentTreeReadsAndWritesBackTheSameText) {
  RegisterTreeClasses();
  TTree tree(nullptr);
  ReadComponentDescription(&tree, kTree, "TREE");
  EXPECT_EQ(tree.Name(), "Tree");
  EXPECT_EQ(tree.Tag(), 7);
  ASSERT_EQ(tree.ComponentCount(), 2);
  ASSERT_NE(tree.First, nullptr);
  auto* second = dynamic_cast<TNode*>(tree.FindComponent("Second"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(tree.First->Weight(), 3);
  EXPECT_EQ(tree.First->Link(), second);
  EXPECT_EQ(second->Link(), &tree);
  EXPECT_EQ(tree.First->Items()->Text(), "a\r\nb\r\n");
  tree.First->OnPing(tree.First);
  EXPECT_EQ(tree.pings, (std::vector<std::string>{"First"}));
  EXPECT_EQ(WriteComponentDescription(&tree), kTree);
}
