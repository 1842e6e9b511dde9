// Ownership, parents, names, fonts and the creation of forms.

#include "platform/vcl/Guard.h"
#include "platform/vcl/Panel.h"
#include "tests/vcl/VclFixture.h"

namespace {

// Writes its name to the log as it is destroyed, so the entries stand in the order of destruction.
// The log is only borrowed and must outlive the component.
class Noted : public TComponent {
 public:
  Noted(TComponent* owner, Log* log, const std::string& name) : TComponent(owner), log_(log) { SetName(name); }
  // This body runs before the TComponent destructor, so an owner is logged ahead of the components
  // it frees.
  ~Noted() override { log_->push_back(Name()); }

 private:
  Log* log_;
};

// Records what its constructor could see through the global reference.
class TProbeForm;
// Defined ahead of the class because the constructor compares it with this.
TProbeForm* ProbeForm = nullptr;
class TProbeForm : public TForm {
 public:
  // True only if CreateForm has stored the new form's address in ProbeForm before running this
  // constructor.
  explicit TProbeForm(TComponent* owner) : TForm(owner), sawItself(ProbeForm == this) {
    // The panel is added after this handler is set, so a count of 1 shows that OnCreate came once
    // the constructor had placed it.
    OnCreate = [this](TObject*) { createdAfterControls = ControlCount() == 1; };
    (new TPanel(this))->SetParent(this);
  }
  bool sawItself;
  bool createdAfterControls = false;
};

}  // namespace

TEST(VclComponent, AnOwnerFreesWhatItOwnsTheLastFirst) {
  Log log;
  auto* owner = new Noted(nullptr, &log, "owner");
  new Noted(owner, &log, "one");
  auto* two = new Noted(owner, &log, "two");
  new Noted(two, &log, "two.child");
  new Noted(owner, &log, "three");
  auto* given = new Noted(owner, &log, "given");
  // Takes the component out of the owner's care: the count drops to three, it is missing from the
  // log below, and the test has to delete it itself.
  owner->RemoveComponent(given);
  EXPECT_EQ(owner->ComponentCount(), 3);
  EXPECT_EQ(owner->FindComponent("two"), two);
  TGuard<TComponent> guard(two);
  delete owner;
  EXPECT_FALSE(guard.Exists());
  // "two" goes before its own child, and that child before "one": each subtree is finished before
  // the next older sibling.
  EXPECT_EQ(log, (Log{"owner", "three", "two", "two.child", "one"}));
  delete given;
}

TEST_F(VclTest, AWindowedControlFreesTheControlsOnItWhoeverOwnsThem) {
  TForm* form = MainForm();
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  auto* ownedByForm = new Box(panel, {0, 0, 5, 5}, clRed);
  // The panel was the box's owner as well as its parent; now only the parent link ties the box to
  // the panel.
  form->InsertComponent(ownedByForm);
  TGuard<TControl> guard(ownedByForm);
  new Box(panel, {5, 5, 9, 9}, clRed);
  delete panel;
  EXPECT_FALSE(guard.Exists());
  EXPECT_EQ(form->ControlCount(), 0);
  EXPECT_EQ(form->ComponentCount(), 0);
}

TEST_F(VclTest, ControlsListWindowlessChildrenFirst) {
  TForm* form = MainForm();
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  auto* box = new Box(form, {0, 0, 5, 5}, clRed);
  ASSERT_EQ(form->ControlCount(), 2);
  // The box comes first although the panel was added before it.
  EXPECT_EQ(form->Controls(0), box);
  EXPECT_EQ(form->Controls(1), panel);
  // Two children make 0 and 1 the valid indexes; one past the end gives null.
  EXPECT_EQ(form->Controls(2), nullptr);
}

// Children that leave (freed, or moved to no parent) keep the rest in order,
// and a later windowless child still goes below every windowed one.
TEST_F(VclTest, ControlsKeepWindowlessChildrenFirstAsChildrenComeAndGo) {
  TForm* form = MainForm();
  auto listed = [form] {
    std::vector<TControl*> out;
    out.reserve(form->ControlCount());
    for (int i = 0; i < form->ControlCount(); ++i) out.push_back(form->Controls(i));
    return out;
  };
  auto* a = new Box(form, {0, 0, 5, 5}, clRed);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  auto* b = new Box(form, {0, 0, 5, 5}, clRed);
  auto* other = new TPanel(form);
  other->SetParent(form);
  delete a;
  other->SetParent(nullptr);
  auto* c = new Box(form, {0, 0, 5, 5}, clRed);
  auto* last = new TPanel(form);
  last->SetParent(form);
  // Without a and other, the windowless b and c keep their order, and c stands before panel
  // although it was added later.
  EXPECT_EQ(listed(), (std::vector<TControl*>{b, c, panel, last}));
  delete panel;
  b->SetParent(nullptr);
  auto* d = new Box(form, {0, 0, 5, 5}, clRed);
  EXPECT_EQ(listed(), (std::vector<TControl*>{c, d, last}));
  delete other;
  delete b;
}

TEST_F(VclTest, AControlFollowsItsParentsFontUntilItHasItsOwn) {
  TForm* form = MainForm();
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  auto* box = new Box(panel, {0, 0, 5, 5}, clRed);
  form->Font()->SetHeight(-15);
  EXPECT_EQ(box->Font()->Height(), -15);
  box->Font()->SetName(box->Font()->Name());  // the same value is no change
  form->Font()->SetStyle(fsBold);
  EXPECT_EQ(box->Font()->Style(), fsBold);
  EXPECT_TRUE(box->ParentFont());
  // A value that differs gives the box its own font, so the later -11 reaches the panel but not
  // the box.
  box->Font()->SetHeight(-20);
  EXPECT_FALSE(box->ParentFont());
  form->Font()->SetHeight(-11);
  EXPECT_EQ(box->Font()->Height(), -20);
  EXPECT_EQ(panel->Font()->Height(), -11);
}

TEST_F(VclTest, ACaptionThatShowsTheNameFollowsIt) {
  auto* panel = new TPanel(MainForm());
  panel->SetName("pnlWork");
  EXPECT_EQ(panel->Caption(), "pnlWork");
  // Once the caption differs from the name, renaming the panel no longer changes it.
  panel->SetCaption("other");
  panel->SetName("pnlDemo");
  EXPECT_EQ(panel->Caption(), "other");
}

TEST_F(VclTest, CreateFormSetsTheGlobalBeforeTheConstructorAndRaisesOnCreateAfterIt) {
  // Created first, so it stays the application's main form and its window owns the probe's window.
  TForm* form = MainForm();
  Application->CreateForm(ProbeForm);
  EXPECT_TRUE(ProbeForm->sawItself);
  EXPECT_TRUE(ProbeForm->createdAfterControls);
  EXPECT_EQ(Application->MainForm(), form);
  EXPECT_EQ(Window(ProbeForm).owner, form->Handle());
  EXPECT_EQ(Window(form).owner, 0);
}
