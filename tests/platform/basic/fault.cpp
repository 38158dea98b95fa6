#include "captions/engine.h"
#include "support/foreign_words.h"
#include "support/temp_dir.h"

#include "platform/basic/vx_fault.h"
#include "platform/basic/vx_options.h"
#include "platform/basic/vx_res.h"
#include "platform/winapi/file.h"
#include "platform/winapi/library.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {
class faults : public testing::Test
{
protected:
    faults() { vx_options_set_file(vx_path_from_native((f_dir / "options.ini").string()).c_str()); }
    ~faults() override { vx_options_set_file(nullptr); }
    void SetUp() override { ASSERT_TRUE(vx_options_set_language("ru")); }

    vx_test::temp_dir f_dir;
};
constexpr int c_last_engine_caption = 99;
constexpr int c_last_error_number = 133;
} // namespace

TEST_F(faults, no_russian_sentence_holds_english_words)
{
    for (int code = 1; code <= c_last_engine_caption; ++code) {
        if (!vx_res_has(code))
            continue;
        for (int system = 0; system <= c_last_error_number; ++system) {
            vx::fault const fault{code, L"a b.txt", system, L"disk on fire"};
            auto const sentence = vx_fault_sentence(fault);
            ASSERT_EQ(L"", vx_test::latin_words(sentence)) << vx_path_to_native(sentence);
            ASSERT_EQ(std::wstring::npos, sentence.find(L'\n'));
            ASSERT_EQ(sentence, vx_reason_split(vx_fault_reason(fault)).sentence);
        }
    }
    vx::fault fault;
    EXPECT_FALSE(vx_file_read(L"/no such folder/file", fault));
    EXPECT_EQ(L"", vx_test::latin_words(vx_fault_sentence(fault)));
    EXPECT_EQ(nullptr, LoadLibraryW(L"no_such_module.dll"));
    EXPECT_EQ(L"", vx_test::latin_words(vx_fault_sentence(vx_library_get_fault())));
}

TEST_F(faults, what_system_and_libraries_said_stands_behind_the_sentence)
{
    ASSERT_TRUE(vx_options_set_language("en"));
    auto const reason =
        vx_reason_split(vx_fault_reason({c_capt_file_not_written, L"/a/b", ENOSPC, L"at byte 7\nof 9\n"}));
    EXPECT_EQ(L"The file \"/a/b\" cannot be written. The disk is full.", reason.sentence);
    EXPECT_EQ(L"No space left on device\nat byte 7\nof 9", reason.details);
    EXPECT_EQ(L"", vx_fault_reason({}));
    EXPECT_EQ(L"", vx_reason_make(L" ", L"\n"));
    EXPECT_EQ(L"More is not known.\nall of it", vx_reason_make(L"", L"all of it"));
    EXPECT_EQ(L"one sentence", vx_reason_make(L"one\nsentence", L""));
    EXPECT_EQ(L"", vx_reason_split(L"alone").details);
}

TEST_F(faults, passwords_are_masked)
{
    struct
    {
        wchar_t const *text;
        wchar_t const *masked;
    } const cases[] = {
        {L"PG:host=a password=s3cret user=b", L"PG:host=a password=*** user=b"},
        {L"PG:password='it\\'s me' host=a", L"PG:password=*** host=a"},
        {L"MYSQL:db,user=u,PassWord=x,y,port=1|layer=a", L"MYSQL:db,user=u,PassWord=***|layer=a"},
        {L"\"PG:pwd=x\" cannot be opened.", L"\"PG:pwd=***\" cannot be opened."},
        {L"\u00abPG:password = x y\u00bb", L"\u00abPG:password = *** y\u00bb"},
        {L"ODBC:dsn;PWD=a\"b;UID=c", L"ODBC:dsn;PWD=***"},
        {L"PG:postgresql://me:pa:ss@host:5432/db", L"PG:postgresql://me:***@host:5432/db"},
        {L"https://a/?password=x&b=c and more", L"https://a/?password=*** and more"},
        {L"/home/me/pass=word/compass=1.shp", L"/home/me/pass=***"},
        {L"compass=1 http://host:80/a@b", L"compass=1 http://host:80/a@b"},
        {L"password", L"password"},
        {L"password=", L"password="},
    };
    for (auto const &[text, masked] : cases) {
        EXPECT_EQ(masked, vx_mask_passwords(text)) << vx_path_to_native(text);
        EXPECT_EQ(masked, vx_mask_passwords(masked)) << "masked twice";
    }
    EXPECT_EQ(std::wstring::npos,
              vx_fault_reason({c_capt_no_driver_opens, L"PG:password=x", 0, L"pwd=y"}).find_first_of(L"xy"));
}
