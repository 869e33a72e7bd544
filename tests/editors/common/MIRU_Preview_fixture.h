// A preview window for drawing tests: made current on creation as an editor's is, destroyed with the
// object; Draw runs one redraw batch around the drawing and gives the recorded entities.
#pragma once

#include <string>

#include "p4k.h"
#include "p4k/p4k_testing.h"
#include "win.h"

namespace miru::testing {

class TestPreview {
public:
    TestPreview() : m_window(libP4K::CreateWindowPreview()) {
        m_window->Create(nullptr, nullptr, 0x5001004E, CRect(0, 0, 300, 400), nullptr, 3028);
    }
    ~TestPreview() { libP4K::DestroyWindowPreview(m_window); }
    TestPreview(const TestPreview&) = delete;
    TestPreview& operator=(const TestPreview&) = delete;

    template <class Drawing> std::string Draw(Drawing drawing) const {
        libP4K::SetCammeraView(3, true);
        libP4K::Clear();
        libP4K::EditBgn();
        drawing();
        libP4K::EditEnd();
        libP4K::ZoomAll();
        return host::p4k::dumpEntities(*host::p4k::currentPreview());
    }

    // The number of lines of the dump on that layer.
    static std::size_t On(const std::string& dump, const std::string& layer) {
        std::size_t n = 0;
        const std::string key = "layer \"" + layer + "\"";
        for (std::size_t at = dump.find(key); at != std::string::npos; at = dump.find(key, at + 1)) ++n;
        return n;
    }

private:
    CWnd* m_window;
};

} // namespace miru::testing
