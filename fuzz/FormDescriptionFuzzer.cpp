// libFuzzer target of the form-description parser and reader over arbitrary text: any input
// must either read into a component tree or raise EReadError, and a failed read leaves nothing
// behind (LeakSanitizer). A tree that was read is written; the written text must read again
// and write the same text. The classes below use every kind of published property, nested
// objects and child components, so the reader's paths are all reachable.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/rtl/StringList.h"
#include "platform/streaming/Streaming.h"

namespace {

enum TFuzzShape { fsCircle, fsSquare, fsStar };
enum TFuzzMark { fmBold, fmItalic, fmUnderline, fmStrikeOut };
using TFuzzMarks = TSet<TFuzzMark>;

const TIdentTable kShapes = TIdentTable::Ordinal({"fsCircle", "fsSquare", "fsStar"});
const TIdentTable kMarks =
    TIdentTable::Ordinal({"fmBold", "fmItalic", "fmUnderline", "fmStrikeOut"});
const TIdentTable kCursors{{{"crDefault", 0}, {"crArrow", -2}, {"crHand", -21}}};
const TIdentTable kColors{{{"clBlack", 0}, {"clRed", 0xFF}, {"clBtnFace", -2147483633}}};

// A nested object, reached as Pen.Width and Pen.Shape.
class TFuzzPen : public TPersistent {
 public:
  int Width = 1;
  TFuzzShape Shape = fsCircle;
};

// A component with a property of every kind; nodes read inside a node become its children.
class TFuzzNode : public TComponent {
 public:
  explicit TFuzzNode(TComponent* Owner)
      : TComponent(Owner),
        FPen(std::make_unique<TFuzzPen>()),
        FItems(std::make_unique<TStringList>()) {}

  int Size = 0;
  int Cursor = 0;
  int Shade = -2147483633;
  bool Shown = true;
  TFuzzShape Shape = fsSquare;
  TFuzzMarks Marks;
  AnsiString Caption;
  TBytes Data;
  int Order = 0;  // set after the whole description is read
  TFuzzNode* Link = nullptr;
  TFuzzNode* ParentNode = nullptr;
  TNotifyEvent OnPing;
  TFuzzPen* Pen() const { return FPen.get(); }
  TStrings* Items() const { return FItems.get(); }
  bool IsCaptionStored() const { return Caption != "hidden"; }

 private:
  std::unique_ptr<TFuzzPen> FPen;
  std::unique_ptr<TStringList> FItems;
};

// The root class: handlers that events bind to, and fields for components read by name.
class TFuzzForm : public TFuzzNode {
 public:
  using TFuzzNode::TFuzzNode;
  TFuzzNode* First = nullptr;
  void Ping(TObject*) {}
  void Pong(TObject*) {}
};

template <class T, class M>
auto Field(M T::*Member) {
  return [Member](T* Object) { return Object->*Member; };
}
template <class T, class M>
auto SetField(M T::*Member) {
  return [Member](T* Object, M Value) { Object->*Member = std::move(Value); };
}

void RegisterFuzzClasses() {
  RegisterStreamingClasses();
  TPublishClass<TFuzzPen>()
      .Integer("Width", Field(&TFuzzPen::Width), SetField(&TFuzzPen::Width), 1)
      .Enum("Shape", kShapes, Field(&TFuzzPen::Shape), SetField(&TFuzzPen::Shape), fsCircle);
  TPublishClass<TFuzzNode, TComponent>()
      .Integer("Size", Field(&TFuzzNode::Size), SetField(&TFuzzNode::Size), 0)
      .IntegerNamed("Cursor", kCursors, Field(&TFuzzNode::Cursor), SetField(&TFuzzNode::Cursor), 0)
      .Color("Shade", kColors, Field(&TFuzzNode::Shade), SetField(&TFuzzNode::Shade), -2147483633)
      .Boolean("Shown", Field(&TFuzzNode::Shown), SetField(&TFuzzNode::Shown), true)
      .Enum("Shape", kShapes, Field(&TFuzzNode::Shape), SetField(&TFuzzNode::Shape), fsSquare)
      .Set("Marks", kMarks, Field(&TFuzzNode::Marks), SetField(&TFuzzNode::Marks), TFuzzMarks{})
      .String("Caption", Field(&TFuzzNode::Caption), SetField(&TFuzzNode::Caption), "",
              &TFuzzNode::IsCaptionStored)
      .Object("Pen", "TFuzzPen", &TFuzzNode::Pen)
      .Object("Items", "TStrings", &TFuzzNode::Items)
      .Binary("Data", Field(&TFuzzNode::Data), SetField(&TFuzzNode::Data))
      .Component<TFuzzNode>("Link", Field(&TFuzzNode::Link), SetField(&TFuzzNode::Link))
      .Event("OnPing", &TFuzzNode::OnPing)
      .Integer("Order", Field(&TFuzzNode::Order), SetField(&TFuzzNode::Order), 0)
      .AfterReading()
      .AttachChildren([](TComponent* Enclosing, TComponent* Child) {
        auto* parent = dynamic_cast<TFuzzNode*>(Enclosing);
        auto* node = dynamic_cast<TFuzzNode*>(Child);
        if (parent == nullptr || node == nullptr) return false;
        node->ParentNode = parent;
        return true;
      })
      .ParentComponent([](TComponent* Component) -> TComponent* {
        auto* node = dynamic_cast<TFuzzNode*>(Component);
        return node != nullptr ? node->ParentNode : nullptr;
      });
  TPublishClass<TFuzzForm, TFuzzNode>();
  RegisterHandler<TFuzzForm>("Ping", &TFuzzForm::Ping);
  RegisterHandler<TFuzzForm>("Pong", &TFuzzForm::Pong);
  RegisterField<TFuzzForm>("First", &TFuzzForm::First);
}

// The tree a description reads into, or nullptr when it raised EReadError.
std::unique_ptr<TComponent> Read(std::string_view Text, const char* Resource) {
  try {
    return std::unique_ptr<TComponent>(CreateComponentFromDescription(Text, nullptr, Resource));
  } catch (const EReadError&) {
    return nullptr;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (RegisterFuzzClasses(), true);
  (void)registered;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<TComponent> root = Read(text, "FUZZ");
  if (root == nullptr) return 0;
  const AnsiString written = WriteComponentDescription(root.get());
  std::unique_ptr<TComponent> again = Read(written, "WRITTEN");
  if (again == nullptr || WriteComponentDescription(again.get()) != written) std::abort();
  return 0;
}
