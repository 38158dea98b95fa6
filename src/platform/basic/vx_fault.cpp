#include "platform/basic/vx_fault.h"

#include "captions/engine.h"

#include "platform/base/ascii_case.h"
#include "platform/base/text_codec.h"
#include "platform/basic/vx_res.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace {
constexpr std::wstring_view c_mask = L"***";

struct system_caption
{
    int error;
    int caption;
};
constexpr system_caption c_system_captions[] = {
    {ENOSPC, c_capt_sys_no_space},   {EDQUOT, c_capt_sys_quota},      {EACCES, c_capt_sys_no_right},
    {EPERM, c_capt_sys_no_right},    {EROFS, c_capt_sys_read_only},   {ENOENT, c_capt_sys_not_there},
    {ENOTDIR, c_capt_sys_not_there}, {EIO, c_capt_sys_device},        {ENAMETOOLONG, c_capt_sys_long_name},
    {ELOOP, c_capt_sys_links},       {EMFILE, c_capt_sys_open_files}, {ENFILE, c_capt_sys_open_files},
    {EBUSY, c_capt_sys_in_use},      {ETXTBSY, c_capt_sys_in_use},    {EFBIG, c_capt_sys_too_big},
    {EISDIR, c_capt_sys_folder},     {ENOMEM, c_capt_sys_memory},
};

std::wstring system_sentence(int error)
{
    auto const *const at = std::find_if(std::begin(c_system_captions), std::end(c_system_captions),
                                        [error](auto const &entry) { return entry.error == error; });
    return at == std::end(c_system_captions) ? std::wstring() : vx_res_get_wstr(at->caption);
}

Tvx_reason_handler &reason_handler()
{
    static Tvx_reason_handler handler = nullptr;
    return handler;
}

void append_line(std::wstring &text, std::wstring_view line)
{
    if (!text.empty() && !line.empty())
        text += L'\n';
    text += line;
}

std::wstring_view trimmed(std::wstring_view text)
{
    constexpr std::wstring_view c_blank = L" \t\r\n";
    auto const first = text.find_first_not_of(c_blank);
    return first == text.npos ? std::wstring_view()
                              : text.substr(first, text.find_last_not_of(c_blank) - first + 1);
}

// ---- passwords

constexpr std::array<char const *, 4> c_password_keys = {"password", "passwd", "pwd", "pass"};

bool is_name(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
}

/// Where the value of a password begins at or behind `from`; npos when none does.
std::size_t next_password(std::wstring_view text, std::size_t from)
{
    for (auto sign = text.find(L'=', from); sign != text.npos; sign = text.find(L'=', sign + 1)) {
        auto end = sign;
        while (end > from && text[end - 1] == L' ')
            --end;
        auto begin = end;
        while (begin > from && is_name(text[begin - 1]))
            --begin;
        auto const key = vx::text::wide_to_utf8(text.substr(begin, end - begin));
        if (std::any_of(c_password_keys.begin(), c_password_keys.end(),
                        [key](auto known) { return vx::text::ascii_same(key, known); }))
            return text.find_first_not_of(L' ', sign + 1);
    }
    return text.npos;
}

/// Whether what stands at `at` closes a quotation that the connection string stands in.
bool closes_quotation(std::wstring_view text, std::size_t at)
{
    constexpr std::wstring_view c_behind = L" \t\r\n.,:;)";
    return text[at] == L'\u201d' || text[at] == L'\u00bb' ||
           (text[at] == L'"' && (at + 1 == text.size() || c_behind.find(text[at + 1]) != text.npos));
}

/// End of a value that begins at `at`: behind its closing quote, else at the next blank. Rather too much is
/// masked than too little, so that what separates options only with some formats ends no password.
std::size_t end_of_value(std::wstring_view text, std::size_t at)
{
    wchar_t const quote = text[at] == L'\'' || text[at] == L'"' ? text[at] : L'\0';
    auto end = quote ? at + 1 : at;
    for (; end < text.size(); ++end)
        if (quote && text[end] == L'\\')
            ++end;
        else if (quote && text[end] == quote)
            return end + 1;
        else if (!quote && (text[end] <= L' ' || text[end] == L'|' || closes_quotation(text, end)))
            return end;
    return text.size();
}

std::wstring without_password_values(std::wstring_view text)
{
    std::wstring out;
    for (std::size_t done = 0;;) {
        auto const at = next_password(text, done);
        out += text.substr(done, at == text.npos ? at : at - done);
        if (at == text.npos)
            return out;
        out += c_mask;
        done = end_of_value(text, at);
    }
}

/// `scheme://user:password@host` with the password masked.
std::wstring without_address_passwords(std::wstring text)
{
    constexpr std::wstring_view c_scheme_end = L"://";
    for (auto at = text.find(c_scheme_end); at != text.npos; at = text.find(c_scheme_end, at)) {
        at += c_scheme_end.size();
        auto const end = std::min(text.find_first_of(L"/ \t\r\n?#\"\u201d\u00bb", at), text.size());
        auto const host = text.substr(at, end - at).rfind(L'@');
        auto const colon = text.find(L':', at);
        if (host != text.npos && colon < at + host)
            text.replace(colon + 1, at + host - colon - 1, c_mask);
    }
    return text;
}
} // namespace

std::wstring vx_mask_passwords(std::wstring_view text)
{
    return without_address_passwords(without_password_values(text));
}

std::wstring vx_fault_sentence(vx::fault const &fault)
{
    if (!fault)
        return {};
    auto text = vx_res_format_w(fault.code, vx_mask_passwords(fault.subject));
    if (auto const system = system_sentence(fault.system); !system.empty())
        text += L' ' + system;
    return text;
}

std::wstring vx_fault_reason(vx::fault const &fault)
{
    if (!fault)
        return {};
    std::wstring details;
    if (fault.system != 0)
        details = vx::text::utf8_to_wide(std::generic_category().message(fault.system));
    append_line(details, fault.details);
    return vx_reason_make(vx_fault_sentence(fault), details);
}

std::wstring vx_reason_make(std::wstring_view sentence, std::wstring_view details)
{
    auto text = vx_mask_passwords(trimmed(sentence));
    std::replace(text.begin(), text.end(), L'\n', L' ');
    auto const more = vx_mask_passwords(trimmed(details));
    if (text.empty() && !more.empty())
        text = vx_res_get_wstr(c_capt_unknown_fault);
    append_line(text, more);
    return text;
}

Tvx_reason vx_reason_split(std::wstring_view reason)
{
    auto const text = trimmed(reason);
    auto const end = text.find(L'\n');
    return {vx_mask_passwords(trimmed(text.substr(0, end))),
            vx_mask_passwords(end == text.npos ? std::wstring_view() : trimmed(text.substr(end)))};
}

Tvx_reason_handler vx_reason_set_handler(Tvx_reason_handler handler)
{
    return std::exchange(reason_handler(), handler);
}

void vx_reason_report(wchar_t const *reason)
{
    if (auto const handler = reason_handler(); handler && reason)
        handler(reason);
}

void vx_reason_print(Tvx_reason const &reason)
{
    if (!reason.details.empty())
        std::fprintf(stderr, "%s\n%s\n", vx::text::wide_to_utf8(reason.sentence).c_str(),
                     vx::text::wide_to_utf8(reason.details).c_str());
}
