// The quit and text-input dialogs, and the edit field's typing rules of the drawn dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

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
  int dialog_confirm(const char* text, const char* ok, const char* cancel) override {
    active_inside = app_active;
    return HeadlessBackend::dialog_confirm(text, ok, cancel);
  }
  int dialog_text_input(const platform::TextInputDialog& d) override {
    active_inside = app_active;
    return HeadlessBackend::dialog_text_input(d);
  }
  int active_inside = -1;
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fakes::engine_reset(backend, "");
    app_active = 1;
  }
  void TearDown() override { platform::backend_set(nullptr); }
  WatchingBackend backend;
};

TEST_F(DialogTest, QuitDialogDecidesWhetherTheWindowCloses) {
  backend.window_create("Velkora");
  main_hwnd = 1;
  backend.queue_dialog_answer(0);  // "中止"
  main_wnd_proc(platform::WM_CLOSE, 0, 0);
  EXPECT_TRUE(backend.window_alive());
  EXPECT_EQ(main_hwnd, 1u);
  EXPECT_EQ(backend.active_inside, 0);
  EXPECT_EQ(app_active, 1);
  ASSERT_EQ(backend.dialogs().size(), 1u);
  EXPECT_EQ(backend.dialogs()[0].text, "終了しますか？");

  backend.queue_dialog_answer(1);  // "実行"
  main_wnd_proc(platform::WM_CLOSE, 0, 0);
  EXPECT_FALSE(backend.window_alive());
  EXPECT_EQ(main_hwnd, 0u);
}

TEST_F(DialogTest, TextInputLimitsPaddingAndCancel) {
  const std::string eight_wide = "一二三四五六七八";  // 16 bytes in Shift-JIS
  ASSERT_EQ(eight_wide.size(), 16u);
  struct Case {
    const char* name;
    std::string typed;
    int result;
    std::string field;  // the 16 bytes afterwards
    int errors;
  };
  const std::string before(16, 'x');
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
    std::memset(field + 16, '#', 4);  // past the limit: never written
    backend.queue_dialog_answer(1, c.typed);
    EXPECT_EQ(text_input(16, field, "old"), c.result);
    EXPECT_EQ(std::string(field, 16), c.field);
    EXPECT_EQ(std::string(field + 16, 4), "####");
    const auto& rec = backend.dialogs().back();
    ASSERT_EQ(static_cast<int>(rec.errors.size()), c.errors);
    if (c.errors) {
      EXPECT_EQ(rec.errors[0], "入力文字数が多すぎます");
    }
    EXPECT_EQ(rec.title, "文字入力ダイアログ");
    EXPECT_EQ(rec.text, "全角８文字まで入力できます");
  }
  EXPECT_EQ(backend.active_inside, 0);
  EXPECT_EQ(app_active, 1);
}

TEST_F(DialogTest, RefusedTextKeepsTheDialogOpenForAnotherTry) {
  char field[8];
  std::memset(field, 'x', sizeof(field));
  backend.queue_dialog_answer(1, "ABCDEFGHI");  // 9 bytes for a limit of 8
  backend.queue_dialog_answer(1, "ABCD");
  EXPECT_EQ(text_input(8, field, nullptr), 1);
  EXPECT_EQ(std::string(field, 8), std::string("ABCD\0\0\0\0", 8));
  EXPECT_EQ(backend.dialogs().back().errors.size(), 1u);
  EXPECT_EQ(backend.dialogs().back().initial, "");
  EXPECT_EQ(backend.dialogs().back().text, "全角４文字まで入力できます");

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
  EXPECT_EQ(text_input(16, record, record), 0);
  EXPECT_EQ(backend.dialogs().back().initial, std::string(16, 'N'));
}

TEST(DialogPrompts, ByLimit) {
  EXPECT_STREQ(text_input_prompt(8), "全角４文字まで入力できます");
  EXPECT_STREQ(text_input_prompt(16), "全角８文字まで入力できます");
  EXPECT_STREQ(text_input_prompt(32), "全角１６文字まで入力できます");
  EXPECT_STREQ(text_input_prompt(12), "");
}

const char* u8s(const char8_t* s) {
  return reinterpret_cast<const char*>(s);
}

TEST(DialogEdit, TypedTextBecomesShiftJisOrIsRefused) {
  struct Case {
    const char* name;
    std::string start;
    bool selected;
    const char* typed;  // UTF-8
    size_t max;
    bool ok;
    std::string after;  // Shift-JIS
  };
  const Case cases[] = {
      {"ascii", "", false, "Ab1", 16, true, "Ab1"},
      {"kanji", "A", false, u8s(u8"隼"), 16, true, "A隼"},
      {"half-width kana", "", false, u8s(u8"ｱ"), 16, true, "ｱ"},
      {"selected text is replaced", "old", true, "n", 16, true, "n"},
      {"no Shift-JIS code", "A", false, u8s(u8"😀"), 16, false, "A"},
      {"control character", "A", false, "\t", 16, false, "A"},
      {"would pass the field", std::string(15, 'a'), false, u8s(u8"零"), 16, false,
       std::string(15, 'a')},
      {"fills the field", std::string(14, 'a'), false, u8s(u8"零"), 16, true,
       std::string(14, 'a') + "零"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string field = c.start;
    bool selected = c.selected;
    EXPECT_EQ(platform::edit_type(field, selected, c.typed, c.max), c.ok);
    EXPECT_EQ(field, c.after);
  }
}

TEST(DialogEdit, BackspaceRemovesWholeCharacters) {
  std::string field = "A一B二";
  bool selected = false;
  platform::edit_backspace(field, selected);
  EXPECT_EQ(field, "A一B");
  platform::edit_backspace(field, selected);
  platform::edit_backspace(field, selected);
  EXPECT_EQ(field, "A");
  selected = true;
  field = "old";
  platform::edit_backspace(field, selected);
  EXPECT_EQ(field, "");
  platform::edit_backspace(field, selected);
  EXPECT_EQ(field, "");
}

TEST(DialogDraw, DrawsInsideTheFrameWithoutGlyphs) {
  std::vector<uint32_t> frame(640 * 400, 0x123456);
  platform::DialogView v;
  v.title = "文字入力ダイアログ";
  v.lines = {"全角８文字まで入力できます"};
  v.has_edit = true;
  v.edit = "名前";
  v.edit_selected = true;
  v.buttons = {"実行", "中止"};
  platform::dialog_layout(v);
  platform::dialog_draw(v, frame.data(), 640, true);
  EXPECT_GE(v.x, 0);
  EXPECT_LE(v.x + v.w, 640);
  EXPECT_NE(frame[static_cast<size_t>(v.y + v.h / 2) * 640 + v.x + v.w / 2], 0x123456u);
  EXPECT_EQ(frame[0], 0x123456u);
  EXPECT_EQ(platform::dialog_hit(v, v.button_x[1] + 2, v.button_y + 2), 1);
  EXPECT_EQ(platform::dialog_hit(v, 0, 0), -1);
}

}  // namespace
