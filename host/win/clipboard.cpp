// Global memory blocks and the clipboard.
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "testing.h"
#include "user.h"
#include "window_table.h"

namespace {

// Emulates global memory blocks and a clipboard in process memory: one function-local static holds
// the blocks, a table from format to handle, and the open flag. A handle is the address of its
// heap-allocated Block and counts as valid only while the map holds it. Storing a handle under a
// format gives the block to the clipboard, which erases it when that format gets another block or
// the formats are emptied. Reading and writing by handle need OpenClipboard first; the host::win
// functions act on the same state without it.
struct Block {
    std::vector<char> bytes;
};

struct Clipboard {
    std::map<HGLOBAL, std::unique_ptr<Block>> blocks;
    std::map<UINT, HGLOBAL> formats;
    bool open = false;
};

Clipboard& board() {
    static Clipboard c;
    return c;
}

// The handle serves only as a lookup key and is never dereferenced, so null or an already freed
// handle gives null.
Block* block(HGLOBAL h) {
    auto& bs = board().blocks;
    auto it = bs.find(h);
    return it == bs.end() ? nullptr : it->second.get();
}

void freeFormats() {
    Clipboard& c = board();
    for (auto& [format, h] : c.formats) c.blocks.erase(h);
    c.formats.clear();
}

} // namespace

HGLOBAL GlobalAlloc(UINT, std::size_t bytes) {
    if (bytes == 0) return nullptr;
    auto b = std::make_unique<Block>();
    b->bytes.assign(bytes, 0);
    HGLOBAL h = b.get();
    board().blocks.emplace(h, std::move(b));
    return h;
}

HGLOBAL GlobalReAlloc(HGLOBAL h, std::size_t bytes, UINT) {
    Block* b = block(h);
    if (!b || bytes == 0) return nullptr;
    // The handle stays valid, but the resize can move the bytes, so a pointer from an earlier
    // GlobalLock has to be fetched again.
    b->bytes.resize(bytes, 0);
    return h;
}

LPVOID GlobalLock(HGLOBAL h) {
    Block* b = block(h);
    return b ? b->bytes.data() : nullptr;
}

BOOL GlobalUnlock(HGLOBAL h) { return block(h) ? TRUE : FALSE; }

std::size_t GlobalSize(HGLOBAL h) {
    Block* b = block(h);
    return b ? b->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL h) {
    if (!block(h)) return h;
    for (auto& [format, held] : board().formats)
        if (held == h) {
            host::testing::violation("win: GlobalFree of a block that the clipboard holds");
            return h;
        }
    board().blocks.erase(h);
    return nullptr;
}

BOOL OpenClipboard(HWND) {
    if (board().open) return FALSE;
    board().open = true;
    return TRUE;
}

BOOL CloseClipboard() {
    if (!board().open) return FALSE;
    board().open = false;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!board().open) return FALSE;
    freeFormats();
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    Clipboard& c = board();
    if (!c.open || !block(data)) return nullptr;
    // Storing the same handle again must not erase the very block that is about to be kept.
    if (auto it = c.formats.find(format); it != c.formats.end() && it->second != data) c.blocks.erase(it->second);
    c.formats[format] = data;
    return data;
}

HANDLE GetClipboardData(UINT format) {
    Clipboard& c = board();
    if (!c.open) return nullptr;
    auto it = c.formats.find(format);
    return it == c.formats.end() ? nullptr : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) { return board().formats.count(format) ? TRUE : FALSE; }

namespace host::win {

std::string clipboardText() {
    auto& fs = board().formats;
    auto it = fs.find(CF_TEXT);
    if (it == fs.end()) return {};
    const Block* b = block(it->second);
    // A block need not contain a terminator, so the scan is bounded by the block's size.
    return b ? std::string(b->bytes.data(), strnlen(b->bytes.data(), b->bytes.size())) : std::string();
}

void setClipboardText(const std::string& text) {
    Clipboard& c = board();
    freeFormats();
    // The extra byte holds the terminator and keeps the size above zero, for which GlobalAlloc
    // would return null.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(h), text.c_str(), text.size() + 1);
    c.formats[CF_TEXT] = h;
}

void resetClipboard() {
    Clipboard& c = board();
    c.formats.clear();
    c.blocks.clear();
    c.open = false;
}

} // namespace host::win
