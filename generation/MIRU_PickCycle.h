// One pick cycle of a placing loop: the host's line state is switched and its interaction scope opened
// before the picks, and both are undone after the picks and the generation they lead to, however the
// cycle ends (also when Esc ends it).
//
//     for (;;) {
//         MIRU_PickCycle cycle;
//         gePoint3d p;
//         if (!libBEK::PickPoint(p, "请点取插入点或按Esc键结束：")) break;
//         ... generate at p ...
//     }
#pragma once

#include "bek.h"
#include "p4k.h"

class MIRU_PickCycle {
public:
    MIRU_PickCycle() {
        libBEK::SwitchLineState();
        libP4K::TELO_RQ_Init();
    }
    ~MIRU_PickCycle() {
        libP4K::TELO_RQ_Term();
        libBEK::SwitchLineState();
    }
    MIRU_PickCycle(const MIRU_PickCycle&) = delete;
    MIRU_PickCycle& operator=(const MIRU_PickCycle&) = delete;
};
