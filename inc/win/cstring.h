// CString: the wide text of the window system (wchar_t, one code point per element). Narrow texts given
// to it are UTF-8. Format follows the wide formatting of the Windows runtime: in a wide format "%s" is a
// wide string, "%S" a narrow (UTF-8) one, "%c" a wide character; "%hs"/"%ls" are narrow/wide explicitly.
// Pass CString arguments to Format as (LPCTSTR)text or text.GetString().
#pragma once

#include <cstdarg>
#include <string>

#include "win/types.h"

class CString {
public:
    CString() = default;
    CString(const wchar_t* text);                 // null gives the empty text
    CString(const wchar_t* text, int length);
    CString(const std::wstring& text) : m_text(text) {}
    CString(wchar_t ch, int repeat = 1);
    CString(const char* utf8);                    // null gives the empty text
    CString(const std::string& utf8);

    operator const wchar_t*() const { return m_text.c_str(); }
    const wchar_t* GetString() const { return m_text.c_str(); }
    const std::wstring& str() const { return m_text; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    wchar_t GetAt(int index) const;  // the element, or 0 out of range
    void SetAt(int index, wchar_t ch);
    wchar_t operator[](int index) const { return GetAt(index); }

    // A writable buffer of at least minLength elements; ReleaseBuffer(-1) takes the text up to the first NUL.
    wchar_t* GetBuffer(int minLength = 0);
    wchar_t* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    CString& operator=(const wchar_t* text);
    CString& operator=(const std::wstring& text);
    CString& operator=(const char* utf8);
    CString& operator=(wchar_t ch);
    CString& operator+=(const CString& text);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(wchar_t ch);
    CString& Append(const wchar_t* text);
    CString& AppendChar(wchar_t ch);

    // Ordinal comparison; NoCase folds letters to lower case first. <0, 0, >0.
    int Compare(const wchar_t* text) const;
    int CompareNoCase(const wchar_t* text) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const wchar_t* set) const;
    CString SpanExcluding(const wchar_t* set) const;
    CString Tokenize(const wchar_t* separators, int& start) const;
    int Find(wchar_t ch, int start = 0) const;  // -1 when absent
    int Find(const wchar_t* text, int start = 0) const;
    int FindOneOf(const wchar_t* set) const;
    int ReverseFind(wchar_t ch) const;

    int Replace(wchar_t oldCh, wchar_t newCh);  // the number replaced
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Remove(wchar_t ch);
    int Insert(int index, wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);
    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(const wchar_t* set);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(const wchar_t* set);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(const wchar_t* set);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    void Format(const wchar_t* format, ...);
    void FormatV(const wchar_t* format, va_list args);
    void AppendFormat(const wchar_t* format, ...);
    // The string resource of that id from the current resource scope; false (text unchanged) when absent.
    BOOL LoadString(UINT id);

private:
    std::wstring m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const wchar_t* b);
CString operator+(const wchar_t* a, const CString& b);
CString operator+(const CString& a, wchar_t b);
CString operator+(wchar_t a, const CString& b);
bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const wchar_t* b);
bool operator==(const wchar_t* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const wchar_t* b);
bool operator!=(const wchar_t* a, const CString& b);
bool operator<(const CString& a, const CString& b);

typedef CString CStringW;

// The wide formatting of the Windows runtime ("%s" wide, "%S" narrow), as used by CString::Format.
std::wstring FormatWide(const wchar_t* format, va_list args);
