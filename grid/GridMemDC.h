// MyCMemDC: the grid's double buffer, used only while it paints. Drawing goes into a memory device
// context that covers the clip box of the real one and is copied onto it in one block when the object
// goes, so the screen does not flicker. On a printer there is no buffer: the object draws straight into
// the printer's context.
#pragma once

#include "win/gdi.h"
#include "win/geometry.h"

class MyCMemDC : public CDC {
public:
    explicit MyCMemDC(CDC* dc);
    ~MyCMemDC() override;
    MyCMemDC(const MyCMemDC&) = delete;
    MyCMemDC& operator=(const MyCMemDC&) = delete;

    BOOL IsMemDC() const { return m_bMemDC; }
    const CRect& GetCoveredRect() const { return m_rect; }

private:
    CBitmap m_bitmap;
    CBitmap* m_oldBitmap = nullptr;
    CDC* m_pDC;
    CRect m_rect;
    BOOL m_bMemDC;
};
