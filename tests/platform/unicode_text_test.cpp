// Texts at the framework's boundary: a program's single-byte texts are
// Windows-1252 and come back byte for byte; its char8_t texts are Unicode and
// come back as they went, whatever they hold; the one read as the other
// converts as the A and W functions of Windows do.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "test_dialogs.h"

namespace {

using namespace test_dialogs;
using platform::testing::Active;
using platform::testing::Script;

// A Unicode text's bytes, for GoogleTest to compare and print.
std::string Bytes(std::u8string_view text) {
    return std::string(text.begin(), text.end());
}

std::string AllSingleBytes() {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    return all;
}

TEST(UnicodeText, SingleByteTextsComeBackByteForByteFromEveryKindOfControl) {
    InMainDialog([](MainDialog& dialog) {
        // A static text and a button keep any text; an edit box takes a line.
        const std::string all = AllSingleBytes();
        for (int id : {IDC_LABEL, IDC_GO}) {
            SCOPED_TRACE(id);
            dialog.SetDlgItemText(id, all.c_str());
            std::string back;
            dialog.GetDlgItemText(id, back);
            EXPECT_EQ(back, all);
        }
        const std::string line = all.substr(all.find('\x20'));
        dialog.SetDlgItemText(IDC_EDIT, line.c_str());
        std::string back;
        dialog.GetDlgItemText(IDC_EDIT, back);
        EXPECT_EQ(back, line);
        EXPECT_EQ(dialog.GetDlgItem(IDC_EDIT)->GetWindowTextLength(),
                  static_cast<int>(line.size()));
    });
}

TEST(UnicodeText, UnicodeTextsComeBackAsTheyWent) {
    InMainDialog([](MainDialog& dialog) {
        const std::u8string text = u8"\u0393 \u03BB \u03A9 \u221E 90\u00B0 \U0001F600";
        for (int id : {IDC_LABEL, IDC_GO, IDC_EDIT}) {
            SCOPED_TRACE(id);
            dialog.SetDlgItemText(id, text);
            std::u8string back;
            dialog.GetDlgItemText(id, back);
            EXPECT_EQ(Bytes(back), Bytes(text));
            // Read as single-byte text, each character without a byte is one '?'.
            std::string single;
            dialog.GetDlgItemText(id, single);
            EXPECT_EQ(single, "? ? ? ? 90\xB0 ?");
            EXPECT_EQ(dialog.GetDlgItem(id)->GetWindowTextLength(), 13);
        }
        dialog.SetWindowText(u8"\u0393 = 1");
        std::u8string caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(Bytes(caption), Bytes(u8"\u0393 = 1"));
    });
}

// 0x80 to 0x9F are the bytes where the code page differs from Latin-1.
TEST(UnicodeText, TheBytesFrom0x80To0x9FAreTheCodePagesCharacters) {
    InMainDialog([](MainDialog& dialog) {
        dialog.SetDlgItemText(IDC_LABEL, "\x80\x85\x8A\x91\x92\x96\x97\x99\x9F");
        std::u8string unicode;
        dialog.GetDlgItemText(IDC_LABEL, unicode);
        EXPECT_EQ(Bytes(unicode),
                  Bytes(u8"\u20AC\u2026\u0160\u2018\u2019\u2013\u2014\u2122\u0178"));
        dialog.SetDlgItemText(IDC_LABEL,
                              u8"\u20AC\u2026\u0160\u2018\u2019\u2013\u2014\u2122\u0178");
        std::string single;
        dialog.GetDlgItemText(IDC_LABEL, single);
        EXPECT_EQ(single, "\x80\x85\x8A\x91\x92\x96\x97\x99\x9F");
        // The five bytes the code page leaves out keep their own number.
        dialog.SetDlgItemText(IDC_LABEL, "\x81\x8D\x8F\x90\x9D");
        dialog.GetDlgItemText(IDC_LABEL, unicode);
        EXPECT_EQ(Bytes(unicode), Bytes(u8"\u0081\u008D\u008F\u0090\u009D"));
        dialog.GetDlgItemText(IDC_LABEL, single);
        EXPECT_EQ(single, "\x81\x8D\x8F\x90\x9D");
        // A C1 control character is not the byte of the same number.
        dialog.SetDlgItemText(IDC_LABEL, u8"\u0080\u009F");
        dialog.GetDlgItemText(IDC_LABEL, single);
        EXPECT_EQ(single, "??");
    });
}

// A char8_t text that is not UTF-8 reaches no window as it is: each
// ill-formed sequence stands for one U+FFFD.
TEST(UnicodeText, IllFormedUtf8BecomesTheReplacementCharacter) {
    InMainDialog([](MainDialog& dialog) {
        const char8_t broken[] = {u8'a', 0xC0, 0x80, u8'b', 0xED, 0xA0, 0x80, u8'c', 0xF8, 0};
        dialog.SetDlgItemText(IDC_LABEL, std::u8string_view(broken));
        std::u8string back;
        dialog.GetDlgItemText(IDC_LABEL, back);
        EXPECT_EQ(Bytes(back), Bytes(u8"a\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFDc\uFFFD"));
    });
}

// A template may hold its texts in UTF-8, for a program that needs more
// than the code page.
TEST(UnicodeText, AUtf8TemplatesTextsShowAsTheyAre) {
    Resources resources;
    TestApp app;
    constexpr platform::ControlTemplate kControls[] = {
        {platform::ControlClass::Static, IDC_LABEL, "\xCE\x93 = 1 \xE2\x88\x9E",
         WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 10, 10, 80, 10},
    };
    const platform::DialogTemplate dialogTemplate{0,
                                                  false,
                                                  WS_POPUP | WS_CAPTION | DS_SETFONT,
                                                  0,
                                                  0,
                                                  0,
                                                  0,
                                                  100,
                                                  40,
                                                  0,
                                                  "\xCE\xBB-Lab",
                                                  {8, 0, false, 1, "MS Sans Serif"},
                                                  kControls,
                                                  platform::TextEncoding::Utf8};
    CDialog dialog(0);
    dialog.InitModalIndirect(&dialogTemplate);
    Script script;
    script.Then([&] {
        std::u8string text;
        dialog.GetWindowText(text);
        EXPECT_EQ(Bytes(text), Bytes(u8"\u03BB-Lab"));
        dialog.GetDlgItemText(IDC_LABEL, text);
        EXPECT_EQ(Bytes(text), Bytes(u8"\u0393 = 1 \u221E"));
        Active().Press("Escape");
    });
    script.Run([&] { dialog.DoModal(); });
}

TEST(UnicodeText, AMessageBoxTakesUnicodeText) {
    Resources resources;
    TestApp app;
    MainDialog dialog;
    app.m_pMainWnd = &dialog;
    Script script;
    script.Then([] { AfxMessageBox(u8"\u03A9 = 1"); })
        .Then([] {
            std::u8string text;
            CWnd::FromHandle(Active().Handle())->GetDlgItemText(-1, text);
            EXPECT_EQ(Bytes(text), Bytes(u8"\u03A9 = 1"));
            EXPECT_EQ(Active().Text(-1), "? = 1");
            Active().Press("Enter");
        })
        .Then([] { Active().Press("Escape"); });
    script.Run([&] { dialog.DoModal(); });
}

}  // namespace
