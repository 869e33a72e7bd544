// CPoint, CSize and CRect: the window system's integer value types (pixels).
#pragma once

#include "win/types.h"

// Adds no data to SIZE, so the two convert freely: a CSize passes wherever a SIZE is taken, and
// the SIZE constructor brings results back.
class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int cx_, int cy_) : SIZE{cx_, cy_} {}
    CSize(SIZE s) : SIZE(s) {}
    friend bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
    friend bool operator==(const CSize& a, const SIZE& b) { return a.cx == b.cx && a.cy == b.cy; }
    friend bool operator!=(const CSize& a, const CSize& b) { return !(a == b); }
    friend bool operator!=(const CSize& a, const SIZE& b) { return !(a == b); }
};

class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x_, int y_) : POINT{x_, y_} {}
    CPoint(POINT p) : POINT(p) {}
    void Offset(int dx, int dy) { x += dx, y += dy; }
    friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator==(const CPoint& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const CPoint& a, const CPoint& b) { return !(a == b); }
    friend bool operator!=(const CPoint& a, const POINT& b) { return !(a == b); }
    CPoint operator+(const SIZE& s) const { return CPoint(x + s.cx, y + s.cy); }
    CPoint operator-(const SIZE& s) const { return CPoint(x - s.cx, y - s.cy); }
    // The distance between two points is a CSize, while adding or subtracting a SIZE gives a point
    // again, so b + (a - b) equals a.
    CSize operator-(const POINT& p) const { return CSize(x - p.x, y - p.y); }
};

// Edges are stored as given and never reordered on construction, so left may exceed right; Width
// and Height are then negative.
class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    // Null becomes the all-zero rectangle here, whereas CopyRect dereferences its pointer and
    // needs a real one.
    CRect(const RECT* r) : RECT(r ? *r : RECT{0, 0, 0, 0}) {}
    CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}

    // Points at this object itself, so a function that takes an LPRECT writes its result straight
    // into the edges.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division drops the half toward zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // True for inverted edges as well as zero extent: (5,5,5,5) is empty, yet IsRectNull is false
    // for it.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Right and bottom are exclusive, so of two rectangles sharing an edge only one holds a point
    // on it.
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void CopyRect(LPCRECT r) { *this = *r; }
    void OffsetRect(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
    // Moves both opposite edges, so the width grows by 2 * dx: 10..20 inflated by 3 becomes 7..23.
    void InflateRect(int dx, int dy) { left -= dx, right += dx, top -= dy, bottom += dy; }
    void InflateRect(int l, int t, int r, int b) { left -= l, top -= t, right += r, bottom += b; }
    // Nothing stops the edges from crossing: 0..4 deflated by 3 becomes 3..1, which IsRectEmpty
    // reports as empty.
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    // The right edge must move first, while left still holds the old position: 10..30 moved to 50
    // gives 70, then left becomes 50, keeping the width of 20.
    void MoveToX(int x) { right += x - left, left = x; }
    void MoveToY(int y) { bottom += y - top, top = y; }
    void MoveToXY(int x, int y) { MoveToX(x), MoveToY(y); }
    void NormalizeRect();
    BOOL IntersectRect(LPCRECT a, LPCRECT b);  // FALSE (and empty) when they do not overlap
    BOOL UnionRect(LPCRECT a, LPCRECT b);

    // Hidden friends with exact types, so that C++20's reversed comparisons find one best match.
    friend bool operator==(const CRect& a, const CRect& b) { return Same(a, b); }
    friend bool operator==(const CRect& a, const RECT& b) { return Same(a, b); }
    friend bool operator!=(const CRect& a, const CRect& b) { return !Same(a, b); }
    friend bool operator!=(const CRect& a, const RECT& b) { return !Same(a, b); }

private:
    // Compares edges exactly, so two empty rectangles at different positions are unequal.
    static bool Same(const RECT& a, const RECT& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};
