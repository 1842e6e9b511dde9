// Keys: which form's handlers a key reaches, with its modifiers and repeats.

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "tests/vcl/VclFixture.h"

namespace {

// A shown main form and two hidden side forms, each logging its keys as
// "name:down 27 ctrl repeat".
class KeysFixture : public VclTest {
 public:
  // The side forms stay hidden until a case shows them, so at the start the main form is the
  // active one.
  KeysFixture() {
    ShowMain();
    Listen(MainForm(), "main");
    a = Side("a", 120, 60);
    b = Side("b", 140, 70);
  }

  TForm* Side(const std::string& name, int left, int top) {
    auto* form = new TForm(Application);
    form->SetName(name);
    form->SetBounds(left, top, 60, 40);
    Listen(form, name);
    return form;
  }

  // The handlers outlive this call, so they hold the form and the name by value.
  void Listen(TForm* form, const std::string& name) {
    form->OnKeyDown = [this, form, name](TObject* sender, WORD& key, TShiftState shift) {
      EXPECT_EQ(sender, form);
      // The event's arguments don't tell a repeat from a first press, so the handler asks TForm
      // while the key is being handled.
      Note(name + ":down", key, shift, TForm::KeyRepeated());
    };
    form->OnKeyUp = [this, form, name](TObject* sender, WORD& key, TShiftState shift) {
      EXPECT_EQ(sender, form);
      Note(name + ":up", key, shift, false);
    };
  }

  // Modifiers are written in a fixed order, shift, ctrl, alt, whatever order a case combines them
  // in.
  void Note(std::string what, WORD key, TShiftState shift, bool repeated) {
    what += ' ';
    what += std::to_string(key);
    if (shift.Contains(ssShift)) what += " shift";
    if (shift.Contains(ssCtrl)) what += " ctrl";
    if (shift.Contains(ssAlt)) what += " alt";
    if (repeated) what += " repeat";
    log.push_back(what);
  }

  // Shows `form` modally; `script` runs once it is up, and the form is
  // closed after the loop had its chance at what the script queued.
  void Modal(TForm* form, const std::function<void()>& script) {
    // Queued before ShowModal, which returns only once the form is closed. With nested calls the
    // inner one runs inside the script, so the outer form's closing is not queued until the inner
    // form is gone.
    fake.After(10, [this, form, script] {
      script();
      fake.After(10, [form] { form->Close(); });
    });
    form->ShowModal();
  }

  // The cases are lambdas outside the class, so the protected members they use are made public
  // here.
  host::FakeHost& Fake() { return fake; }
  using VclTest::Idle;
  using VclTest::MainForm;

  TForm* a = nullptr;
  TForm* b = nullptr;
  Log log;
};

// The run member is a plain function pointer, so its lambda can't capture and gets the fixture as
// an argument. The seen member is the entire expected log, in order.
struct KeyCase {
  const char* name;
  void (*run)(KeysFixture& t);
  Log seen;
};

// Lets GoogleTest show a failing case by its name rather than as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const KeyCase kKeyCases[] = {
    {"the main form, with its modifiers",
     [](KeysFixture& t) { t.Fake().PressKey('Q', host::kCtrl | host::kShift | host::kAlt); },
     {"main:down 81 shift ctrl alt", "main:up 81 shift ctrl alt"}},
    {"a side form shown over it",
     [](KeysFixture& t) {
       t.a->Show();
       t.Fake().PressKey(VK_ESCAPE);
     },
     {"a:down 27", "a:up 27"}},
    {"the main form brought back to the front",
     [](KeysFixture& t) {
       t.a->Show();
       // The main form is already visible; showing it again puts it above a.
       t.MainForm()->Show();
       t.Fake().PressKey(VK_F1);
     },
     {"main:down 112", "main:up 112"}},
    {"the form below once the side form is hidden",
     [](KeysFixture& t) {
       t.a->Show();
       t.b->Show();
       t.b->Hide();
       t.Fake().PressKey(VK_SPACE);
     },
     {"a:down 32", "a:up 32"}},
    {"the modal form alone",
     [](KeysFixture& t) {
       t.a->Show();
       // Form a is visible too, but gets nothing while b is modal.
       t.Modal(t.b, [&] { t.Fake().PressKey(VK_RETURN); });
     },
     {"b:down 13", "b:up 13"}},
    {"the inner of two modal forms",
     [](KeysFixture& t) { t.Modal(t.a, [&] { t.Modal(t.b, [&] { t.Fake().PressKey(VK_LEFT); }); }); },
     {"b:down 37", "b:up 37"}},
    {"the modal form where the desktop puts the focus on the window below",
     [](KeysFixture& t) {
       t.Modal(t.a, [&] {
         // The host now sends keys to the main form's window, yet they must reach the modal form.
         t.Fake().FocusWindow(t.MainForm()->Handle());
         t.Fake().PressKey(VK_RETURN);
       });
     },
     {"a:down 13", "a:up 13"}},
    {"none in a disabled form",
     [](KeysFixture& t) {
       t.MainForm()->SetEnabled(false);
       t.Fake().PressKey(VK_RETURN);
     },
     {}},
    {"none while minimised",
     [](KeysFixture& t) {
       // The window is minimised at once, while Application->Minimized() changes only when the
       // loop runs.
       Application->Minimize();
       t.Fake().PressKey(VK_RETURN);
     },
     {}},
    {"none while no window has the focus",
     [](KeysFixture& t) {
       t.Fake().HideWindow(t.MainForm()->Handle());  // the desktop's doing
       t.Fake().PressKey(VK_RETURN);
     },
     {}},
    {"a held key's repeats, as first presses that say so",
     [](KeysFixture& t) {
       t.Fake().KeyDown(VK_RIGHT);
       // The last argument marks a repeat; each one raises OnKeyDown again, with the modifiers of
       // that moment.
       t.Fake().KeyDown(VK_RIGHT, 0, true);
       t.Fake().KeyDown(VK_RIGHT, host::kShift, true);
       t.Fake().KeyUp(VK_RIGHT, host::kShift);
     },
     {"main:down 39", "main:down 39 repeat", "main:down 39 shift repeat", "main:up 39 shift"}},
    {"nothing more of a press that closed the modal form",
     [](KeysFixture& t) {
       // Replaces the handler from Listen, so the closing press is logged as "a closes" and not as
       // "a:down 27".
       t.a->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
         t.log.push_back("a closes");
         key = 0;
         t.a->Close();
       };
       t.Modal(t.a, [&] {
         t.Fake().KeyDown(VK_ESCAPE);
         // By now a is closed and the main form is active. The rest of the Escape press must not
         // reach it, but the new press of VK_DOWN must.
         t.Fake().After(5, [&] {
           t.Fake().KeyDown(VK_ESCAPE, 0, true);
           t.Fake().KeyUp(VK_ESCAPE);
           t.Fake().PressKey(VK_DOWN);
         });
       });
       // ShowModal returns when a closes, before the callback above is due, so the loop has to run
       // on for it.
       Application->ProcessMessagesUntil(t.Fake().Now() + 50);
     },
     {"a closes", "main:down 40", "main:up 40"}},
    {"nothing of a key held since before the form came up",
     [](KeysFixture& t) {
       t.Fake().KeyDown('Z');
       // Delivers the first press while the main form is still active; the repeat and the release
       // then come up under a, which never saw that press.
       t.Idle();
       t.a->Show();
       t.Fake().KeyDown('Z', 0, true);
       t.Fake().KeyUp('Z');
       t.Fake().KeyDown('0', 0, true);  // its first press came before the program started
     },
     {"main:down 90"}},
};

class KeysTest : public KeysFixture, public ::testing::WithParamInterface<KeyCase> {};

INSTANTIATE_TEST_SUITE_P(, KeysTest, ::testing::ValuesIn(kKeyCases), [](const auto& test) {
  std::string name;
  // GoogleTest allows no spaces or punctuation in test names, so "none while minimised" becomes
  // "nonewhileminimised". The names must still differ once stripped.
  for (const char* c = test.param.name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
});

TEST_P(KeysTest, GoToTheActiveFormAlone) {
  GetParam().run(*this);
  // Many cases only queue their keys; this delivers them before the log is compared.
  Idle();
  EXPECT_EQ(log, GetParam().seen);
}

}  // namespace
