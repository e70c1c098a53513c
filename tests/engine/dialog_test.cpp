// The quit and text-input dialogs, and the edit field's typing rules of the drawn dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/dialogs.h"
#include "engine/shell.h"
#include "game_fakes.h"
#include "platform/dialog_draw.h"

namespace {

using namespace vk;
using platform::HeadlessBackend;

// Notes whether the game counted as active while a dialog was open.
class WatchingBackend : public HeadlessBackend {
 public:
  // Records app_active while the dialog is up and then answers from the headless backend's queue.
  // The tests expect 0 here and 1 again afterwards, so the engine has to drop the active state
  // around each dialog.
  int dialog_confirm(const char* text, const char* ok, const char* cancel) override {
    active_inside = app_active;
    return HeadlessBackend::dialog_confirm(text, ok, cancel);
  }
  int dialog_text_input(const platform::TextInputDialog& d) override {
    active_inside = app_active;
    return HeadlessBackend::dialog_text_input(d);
  }
  // -1 means that no dialog has been opened since the fixture was made.
  int active_inside = -1;
};

class DialogTest : public ::testing::Test {
 protected:
  // An empty dir leaves no configuration value. Setting app_active to 1 means a 0 seen inside a
  // dialog can only come from the code under test.
  void SetUp() override {
    fakes::engine_reset(backend, "");
    app_active = 1;
  }
  // Removes the backend from the platform, because this fixture's backend member is destroyed with
  // the fixture.
  void TearDown() override { platform::backend_set(nullptr); }
  WatchingBackend backend;
};

TEST_F(DialogTest, QuitDialogDecidesWhetherTheWindowCloses) {
  backend.window_create("Velkora");
  main_hwnd = 1;
  // With the answer 0 the close is refused: the window stays and main_hwnd keeps its handle.
  backend.queue_dialog_answer(0);  // "中止"
  main_wnd_proc(platform::WM_CLOSE, 0, 0);
  EXPECT_TRUE(backend.window_alive());
  EXPECT_EQ(main_hwnd, 1u);
  EXPECT_EQ(backend.active_inside, 0);
  EXPECT_EQ(app_active, 1);
  ASSERT_EQ(backend.dialogs().size(), 1u);
  EXPECT_EQ(backend.dialogs()[0].text, "終了しますか？");

  // With the answer 1 the second close goes through: the window is destroyed and main_hwnd is
  // cleared to 0.
  backend.queue_dialog_answer(1);  // "実行"
  main_wnd_proc(platform::WM_CLOSE, 0, 0);
  EXPECT_FALSE(backend.window_alive());
  EXPECT_EQ(main_hwnd, 0u);
}

TEST_F(DialogTest, TextInputLimitsPaddingAndCancel) {
  const std::string eight_wide = "一二三四五六七八";  // 16 bytes in Shift-JIS
  // Stops here if the literal was not stored at two bytes per character, since every case below
  // depends on 16 bytes filling the limit.
  ASSERT_EQ(eight_wide.size(), 16u);
  struct Case {
    const char* name;
    std::string typed;
    int result;
    std::string field;  // the 16 bytes afterwards
    int errors;
  };
  // The field's fill before each call. A refused text must leave the field exactly like this.
  const std::string before(16, 'x');
  // A text at the limit is copied with no terminator, and a shorter one is padded with zeros to
  // the limit. A longer one returns 0, leaves the field as it was and records one error. With no
  // second answer queued, the refused attempt ends there.
  const Case cases[] = {
      {"exactly the limit, no terminator", eight_wide, 1, eight_wide, 0},
      {"shorter text padded with zeros", "ABC", 1, std::string("ABC") + std::string(13, '\0'), 0},
      {"empty text", "", 1, std::string(16, '\0'), 0},
      {"17 bytes refused", eight_wide + "A", 0, before, 1},
      {"far too long", std::string(300, 'A'), 0, before, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char field[20];
    std::memset(field, 'x', 16);
    // The four bytes after the limit are filled with '#', so any write past the 16 bytes shows up
    // in the check two lines below.
    std::memset(field + 16, '#', 4);  // past the limit: never written
    backend.queue_dialog_answer(1, c.typed);
    EXPECT_EQ(text_input(16, field, "old"), c.result);
    EXPECT_EQ(std::string(field, 16), c.field);
    EXPECT_EQ(std::string(field + 16, 4), "####");
    // The backend's record of the last dialog it showed: its title, text, initial text and the
    // errors raised while it was open.
    const auto& rec = backend.dialogs().back();
    ASSERT_EQ(static_cast<int>(rec.errors.size()), c.errors);
    if (c.errors) {
      EXPECT_EQ(rec.errors[0], "入力文字数が多すぎます");
    }
    EXPECT_EQ(rec.title, "文字入力ダイアログ");
    // The prompt depends on the limit: it is the text that text_input_prompt(16) returns.
    EXPECT_EQ(rec.text, "全角８文字まで入力できます");
  }
  // The dialogs above all ran with app_active at 0, and it is back at 1 once they close.
  EXPECT_EQ(backend.active_inside, 0);
  EXPECT_EQ(app_active, 1);
}

TEST_F(DialogTest, RefusedTextKeepsTheDialogOpenForAnotherTry) {
  char field[8];
  std::memset(field, 'x', sizeof(field));
  // Nine bytes are one too many for a limit of 8. The dialog reopens after the error, takes the
  // second answer and returns 1 with the text zero-padded.
  backend.queue_dialog_answer(1, "ABCDEFGHI");  // 9 bytes for a limit of 8
  backend.queue_dialog_answer(1, "ABCD");
  EXPECT_EQ(text_input(8, field, nullptr), 1);
  EXPECT_EQ(std::string(field, 8), std::string("ABCD\0\0\0\0", 8));
  EXPECT_EQ(backend.dialogs().back().errors.size(), 1u);
  // A null initial text opens the field empty.
  EXPECT_EQ(backend.dialogs().back().initial, "");
  EXPECT_EQ(backend.dialogs().back().text, "全角４文字まで入力できます");

  // A cancelled dialog returns 0 and does not touch the field, even though a new initial text is
  // offered.
  backend.queue_dialog_answer(0);
  EXPECT_EQ(text_input(8, field, "ZZ"), 0);
  EXPECT_EQ(std::string(field, 8), std::string("ABCD\0\0\0\0", 8));  // cancel: unchanged
}

TEST_F(DialogTest, FullFieldAsInitialTextIsReadWithItsLimit) {
  // A full 16-byte name has no terminator; the bytes after it must not be read.
  char record[24];
  std::memset(record, 'N', 16);
  std::memset(record + 16, 'Z', 8);
  backend.queue_dialog_answer(0);
  // The same buffer serves as the field and as the initial text. The initial text must be read
  // only up to the limit of 16, so the 'Z' bytes after it never appear.
  EXPECT_EQ(text_input(16, record, record), 0);
  EXPECT_EQ(backend.dialogs().back().initial, std::string(16, 'N'));
}

TEST(DialogPrompts, ByLimit) {
  EXPECT_STREQ(text_input_prompt(8), "全角４文字まで入力できます");
  EXPECT_STREQ(text_input_prompt(16), "全角８文字まで入力できます");
  EXPECT_STREQ(text_input_prompt(32), "全角１６文字まで入力できます");
  // Any limit other than 8, 16 or 32 has no prompt.
  EXPECT_STREQ(text_input_prompt(12), "");
}

// Reinterprets a char8_t literal as char, so UTF-8 literals can be passed where const char* is
// taken. The bytes are unchanged.
const char* u8s(const char8_t* s) {
  return reinterpret_cast<const char*>(s);
}

// Builds an EditLine whose text is in Shift-JIS bytes and whose caret is a byte offset. The cases
// below show that selected stands for the whole text being selected.
platform::EditLine edit_line(const std::string& text, size_t caret, bool selected) {
  platform::EditLine e;
  e.text = text;
  e.caret = caret;
  e.selected = selected;
  return e;
}

TEST(DialogEdit, TypedTextBecomesShiftJisOrIsRefused) {
  struct Case {
    const char* name;
    std::string start;
    size_t caret;
    bool selected;
    const char* typed;  // UTF-8
    size_t max;
    bool ok;
    std::string after;  // Shift-JIS
    size_t caret_after;
  };
  // Text and caret are counted in Shift-JIS bytes: a kanji takes 2 and a half-width kana 1. For
  // example, "A" plus 隼 puts the caret at 1 + 2 = 3. A refused input leaves both unchanged.
  // Fifteen bytes plus a kanji would be 17, over the limit of 16, but fourteen plus one is exactly
  // 16. A selected full field is cleared first, so the kanji fits.
  const Case cases[] = {
      {"ascii", "", 0, false, "Ab1", 16, true, "Ab1", 3},
      {"kanji", "A", 1, false, u8s(u8"隼"), 16, true, "A隼", 3},
      {"at the caret", "A隼", 1, false, "b", 16, true, "Ab隼", 2},
      {"at the start", "A隼", 0, false, u8s(u8"一"), 16, true, "一A隼", 2},
      {"half-width kana", "", 0, false, u8s(u8"ｱ"), 16, true, "ｱ", 1},
      {"selected text is replaced", "old", 3, true, "n", 16, true, "n", 1},
      {"no Shift-JIS code", "A", 1, false, u8s(u8"😀"), 16, false, "A", 1},
      {"control character", "A", 1, false, "\t", 16, false, "A", 1},
      {"would pass the field", std::string(15, 'a'), 3, false, u8s(u8"零"), 16, false,
       std::string(15, 'a'), 3},
      {"fills the field", std::string(14, 'a'), 14, false, u8s(u8"零"), 16, true,
       std::string(14, 'a') + "零", 16},
      {"replaces a full field", std::string(16, 'a'), 16, true, u8s(u8"零"), 16, true, "零", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::EditLine e = edit_line(c.start, c.caret, c.selected);
    EXPECT_EQ(platform::edit_type(e, c.typed, c.max), c.ok);
    EXPECT_EQ(e.text, c.after);
    EXPECT_EQ(e.caret, c.caret_after);
  }
}

TEST(DialogEdit, KeysMoveTheCaretAndEditByWholeCharacters) {
  using platform::EditKey;
  struct Case {
    const char* name;
    size_t caret;  // in "A一B二" (bytes 0, 1, 3, 4, 6)
    bool selected;
    std::vector<EditKey> keys;
    std::string after;
    size_t caret_after;
  };
  // The characters start at bytes A 0, 一 1, B 3 and 二 4, and the end is at 6. Moving left from 3
  // skips both bytes of 一 and lands on 1. In "left then delete", the caret goes from 6 to 4 and
  // the delete removes 二, leaving "A一B" with the caret at 4.
  const Case cases[] = {
      {"left over a full-width character", 3, false, {platform::EDIT_LEFT}, "A一B二", 1},
      {"left at the start stays", 0, false, {platform::EDIT_LEFT}, "A一B二", 0},
      {"right over a full-width character", 1, false, {platform::EDIT_RIGHT}, "A一B二", 3},
      {"right at the end stays", 6, false, {platform::EDIT_RIGHT}, "A一B二", 6},
      {"home", 3, false, {platform::EDIT_HOME}, "A一B二", 0},
      {"end", 1, false, {platform::EDIT_END}, "A一B二", 6},
      {"backspace before the caret", 3, false, {platform::EDIT_BACKSPACE}, "AB二", 1},
      {"backspace at the start", 0, false, {platform::EDIT_BACKSPACE}, "A一B二", 0},
      {"delete after the caret", 1, false, {platform::EDIT_DELETE}, "AB二", 1},
      {"delete at the end", 6, false, {platform::EDIT_DELETE}, "A一B二", 6},
      {"delete twice", 0, false, {platform::EDIT_DELETE, platform::EDIT_DELETE}, "B二", 0},
      {"selected: left goes to the start", 6, true, {platform::EDIT_LEFT}, "A一B二", 0},
      {"selected: home", 6, true, {platform::EDIT_HOME}, "A一B二", 0},
      {"selected: right goes to the end", 6, true, {platform::EDIT_RIGHT}, "A一B二", 6},
      {"selected: backspace empties", 6, true, {platform::EDIT_BACKSPACE}, "", 0},
      {"selected: delete empties", 6, true, {platform::EDIT_DELETE}, "", 0},
      {"left then delete", 6, false, {platform::EDIT_LEFT, platform::EDIT_DELETE}, "A一B", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::EditLine e = edit_line("A一B二", c.caret, c.selected);
    for (EditKey k : c.keys) platform::edit_key(e, k);
    EXPECT_EQ(e.text, c.after);
    EXPECT_EQ(e.caret, c.caret_after);
    // Any key clears the selection, whether it moves the caret or edits.
    EXPECT_FALSE(e.selected);
  }
}

TEST(DialogEdit, TheCompositionShowsAtTheCaretUntilItIsTyped) {
  platform::EditLine e = edit_line("AB", 1, false);
  // The composition caret is given in characters and kept in bytes: two full-width characters come
  // to 4 bytes.
  platform::edit_compose(e, u8s(u8"はやぶさ"), 2);
  EXPECT_EQ(e.text, "AB");  // not yet in the text
  EXPECT_EQ(e.composing, "はやぶさ");
  EXPECT_EQ(e.composing_caret, 4u);  // after two characters
  // A caret of -1 is placed at the end: 隼 takes 2 bytes and the '?' 1, giving 3.
  platform::edit_compose(e, u8s(u8"隼😀"), -1);
  EXPECT_EQ(e.composing, "隼?");  // a character without a code keeps its place
  EXPECT_EQ(e.composing_caret, 3u);
  // An incomplete UTF-8 sequence turns into a single '?' and nothing is read past it.
  platform::edit_compose(e, "a\xE3\x81", 1);  // cut short: nothing is read past its end
  EXPECT_EQ(e.composing, "a?");
  // Committed, it is typed at the caret; an ended composition leaves nothing.
  platform::edit_compose(e, nullptr, 0);
  EXPECT_TRUE(e.composing.empty());
  EXPECT_TRUE(platform::edit_type(e, u8s(u8"隼"), 16));
  EXPECT_EQ(e.text, "A隼B");
  // Begun over the selected text, a composition replaces it.
  platform::EditLine sel = edit_line("old", 3, true);
  // The selected text is deleted the moment a composition begins, which leaves the caret at 0.
  platform::edit_compose(sel, "k", 1);
  EXPECT_EQ(sel.text, "");
  EXPECT_EQ(sel.caret, 0u);
  EXPECT_FALSE(sel.selected);
}

// Return, Escape and the edit keys belong to the input method while it composes: a dialog that
// closed on them would drop the composition.
TEST(DialogEdit, TheKeysAreTheInputMethodsWhileItComposes) {
  struct Case {
    const char* name;
    bool has_edit;
    const char8_t* composing;  // what the input method holds at the end; nullptr: it ended
    bool taken;
  };
  // Only a field with a composition in progress gives its keys to the input method. An empty
  // composition or an ended one does not, and a message box, which has no field, keeps its keys in
  // every case.
  const Case cases[] = {
      {"a message box", false, u8"", true},
      {"a field, nothing composed", true, u8"", true},
      {"a field while the input method composes", true, u8"はや", false},
      {"a composition ended", true, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::DialogView v;
    v.has_edit = c.has_edit;
    // Each case starts from an active composition, and the second call then leaves the state that
    // the case names.
    platform::edit_compose(v.edit, u8s(u8"はや"), 1);
    platform::edit_compose(v.edit, c.composing ? u8s(c.composing) : nullptr, 0);
    EXPECT_EQ(platform::dialog_keys_taken(v), c.taken);
  }
}

TEST(DialogDraw, DrawsInsideTheFrameWithoutGlyphs) {
  std::vector<uint32_t> frame(640 * 400, 0x123456);
  platform::DialogView v;
  v.title = "文字入力ダイアログ";
  v.lines = {"全角８文字まで入力できます"};
  v.has_edit = true;
  v.edit = edit_line("名前", 4, true);
  v.buttons = {"実行", "中止"};
  // Sets the dialog's position and size and the places of the field and buttons, which both
  // dialog_draw and dialog_hit read.
  platform::dialog_layout(v);
  platform::dialog_draw(v, frame.data(), 640, true);
  EXPECT_GE(v.x, 0);
  EXPECT_LE(v.x + v.w, 640);
  // The middle of the dialog must be painted over, while the frame's corner at (0, 0) stays
  // outside it.
  EXPECT_NE(frame[static_cast<size_t>(v.y + v.h / 2) * 640 + v.x + v.w / 2], 0x123456u);
  EXPECT_EQ(frame[0], 0x123456u);
  // A point inside button 1 returns that button's index, and a point outside every button returns
  // -1.
  EXPECT_EQ(platform::dialog_hit(v, v.button_x[1] + 2, v.button_y + 2), 1);
  EXPECT_EQ(platform::dialog_hit(v, 0, 0), -1);
}

TEST(DialogDraw, TheCompositionIsUnderlinedAndTheCaretStandsInIt) {
  std::vector<uint32_t> frame(640 * 400, 0x123456);
  platform::DialogView v;
  v.lines = {""};
  v.has_edit = true;
  v.edit = edit_line("AB", 1, false);
  platform::edit_compose(v.edit, u8s(u8"かな"), 1);  // the input method's cursor after "か"
  v.buttons = {"実行", "中止"};
  platform::dialog_layout(v);
  platform::dialog_draw(v, frame.data(), 640, true);
  // The text origin sits 4 pixels right of and 3 below the field's corner.
  const int tx = v.edit_x + 4, ty = v.edit_y + 3;
  auto at = [&](int x, int y) { return frame[static_cast<size_t>(y) * 640 + x]; };
  // "A" (8 pixels), then "かな" (32) underlined, then "B"; the caret 8 + 16 pixels in.
  EXPECT_EQ(at(tx + 4, ty + 15), 0xFFFFFFu);
  EXPECT_EQ(at(tx + 9, ty + 15), 0u);
  EXPECT_EQ(at(tx + 39, ty + 15), 0u);
  EXPECT_EQ(at(tx + 44, ty + 15), 0xFFFFFFu);
  EXPECT_EQ(at(tx + 24, ty), 0u);
  EXPECT_EQ(at(tx + 24, ty + 8), 0u);
  // A long text scrolls so that the caret stays in the field.
  v.edit = edit_line(std::string(60, 'a'), 60, false);
  std::vector<uint32_t> long_frame(640 * 400, 0x123456);
  platform::dialog_draw(v, long_frame.data(), 640, true);
  bool caret_inside = false;
  for (int x = tx; x < v.edit_x + v.edit_w - 2; ++x)
    caret_inside |= long_frame[static_cast<size_t>(ty + 1) * 640 + x] == 0u &&
                    long_frame[static_cast<size_t>(ty + 14) * 640 + x] == 0u;
  EXPECT_TRUE(caret_inside);
  // The pixel at the field's right edge keeps 0xC0C0C0, so the scrolled text is not drawn past the
  // field.
  EXPECT_EQ(long_frame[static_cast<size_t>(ty + 8) * 640 + v.edit_x + v.edit_w], 0xC0C0C0u);
}

}  // namespace
