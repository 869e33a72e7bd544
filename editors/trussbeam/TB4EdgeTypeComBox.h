// The owner-drawn edge-type combo box of the rectangular truss-beam editor: each of its three items is a
// small red outline of the end panel's shape followed by "类型1", "类型2" or "类型3"; item i stands for the
// beam's TBeamType 5 + i. The item strings are "0", "1", "2", never drawn (DrawItem draws its own text).
#pragma once

#include "win.h"

class TB4EdgeTypeComBox : public CComboBox {
    DECLARE_DYNAMIC(TB4EdgeTypeComBox)
public:
    TB4EdgeTypeComBox() = default;
    ~TB4EdgeTypeComBox() override = default;

    // The text drawn for an item ("类型1" .. "类型3"); empty for any other index.
    static const wchar_t* ItemText(int index);

    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    // Every item keeps the height the system proposes.
    void MeasureItem(LPMEASUREITEMSTRUCT) override {}

protected:
    DECLARE_MESSAGE_MAP()
};
