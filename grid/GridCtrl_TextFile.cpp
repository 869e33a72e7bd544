// The grid's texts as a delimited text file: one line per row, the texts of all columns joined by the
// separator, fixed rows and columns included; and the grid rebuilt from such a file, its first line
// giving the column headings and every further line one row.
#include <vector>

#include "grid/GridCtrl.h"
#include "win/files.h"
#include "win/msgbox.h"

namespace {

// A line is read in pieces of at most this many characters; a longer line reads as several lines.
constexpr UINT kLineBuffer = 1024;

// The fields of one line: each runs to the next separator, the line break or the end of the text.
// A line break gives no empty field behind it; a separator right before it gives an empty last field.
// The end of the text ends the line whatever the separator is (a zero separator splits nothing).
std::vector<CString> SplitFields(const wchar_t* line, wchar_t separator) {
    std::vector<CString> fields;
    const wchar_t* start = line;
    for (const wchar_t* p = line;; ++p) {
        if (*p == separator && *p != L'\0') {
            fields.emplace_back(std::wstring(start, p).c_str());
            start = p + 1;
        } else if (*p == L'\n' || *p == L'\0') {
            fields.emplace_back(std::wstring(start, p).c_str());
            return fields;
        }
    }
}

// Opens the file, reporting a failure in the platform's file-error box.
bool OpenReported(CStdioFile& file, LPCTSTR fileName, UINT flags) {
    CFileException error;
    if (file.Open(fileName, flags | CFile::typeText, &error)) return true;
    error.ReportError();
    return false;
}

// Ends a file whose reading or writing failed: the error goes, the file is let go without finishing it
// (a file being written then never takes the old file's place), and the user is told.
BOOL FileFailed(CFileException* error, CStdioFile& file, LPCTSTR message) {
    error->Delete();
    file.Abort();
    AfxMessageBox(message);
    return FALSE;
}

} // namespace

BOOL CGridCtrl::SaveText(LPCTSTR fileName, TCHAR separator) {
    CStdioFile file;
    if (!OpenReported(file, fileName, CFile::modeCreate | CFile::modeWrite)) return FALSE;
    try {
        const int cols = m_nCols;
        for (int row = 0; row < m_nRows; ++row) {
            CString line;
            for (int col = 0; col < cols; ++col) {
                line += GetItemText(row, col);
                line += col == cols - 1 ? CString(L"\n") : CString(separator);
            }
            file.WriteString(line);
        }
        file.Close();
    } catch (CFileException* e) {
        return FileFailed(e, file, L"Unable to save grid list");
    }
    return TRUE;
}

BOOL CGridCtrl::LoadText(LPCTSTR fileName, TCHAR separator) {
    if (m_bVirtualMode) return FALSE;
    CStdioFile file;
    if (!OpenReported(file, fileName, CFile::modeRead)) return FALSE;
    DeleteAllItems();
    try {
        wchar_t buffer[kLineBuffer];
        if (file.ReadString(buffer, kLineBuffer)) {
            // Appending the first column also makes row 0, which holds the headings as an ordinary row.
            for (const CString& heading : SplitFields(buffer, separator))
                InsertColumn(heading, DT_CENTER | DT_VCENTER | DT_SINGLELINE, -1);
            while (file.ReadString(buffer, kLineBuffer)) {
                const std::vector<CString> fields = SplitFields(buffer, separator);
                const int row = InsertRow(fields.front(), -1);
                if (row < 0) continue;
                // Fields beyond the last column have no cell to go to.
                for (int col = 1; col < static_cast<int>(fields.size()) && col < m_nCols; ++col)
                    SetItemText(row, col, fields[static_cast<std::size_t>(col)]);
            }
        }
        AutoSizeColumns(m_nAutoSizeColumnStyle);
        file.Close();
    } catch (CFileException* e) {
        return FileFailed(e, file, L"Unable to load grid data");
    }
    return TRUE;
}
