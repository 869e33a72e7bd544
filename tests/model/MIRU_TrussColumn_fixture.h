// Helpers of the lattice column and lattice ground-wire column tests.
#pragma once

#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "model/MIRU_HangLine_fixture.h"

namespace miru::testing {

// A new object of the class in the document; the invalid id when there is none.
template <class T>
KX_ID NewInDocument() {
    MIRU_NewObject<T> object(cur_rq_doc().Ptr());
    return object.Ptr() ? object->GetID() : KX_ID();
}

} // namespace miru::testing

class LatticeTest : public HangLineTest {
protected:
    // A new object of the class, listed with the component manager as an editor's OK lists it.
    template <class T>
    static KX_ID Listed() {
        const KX_ID id = Make<T>();
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
};
