// Heap singleton of the module's process-wide services: created on first Instance, deleted by Release,
// and created afresh by the next Instance. One thread only, so no locking.
#pragma once

template <class T> class MIRU_Singleton {
public:
    static T* Instance() {
        T*& slot = Slot();
        if (!slot) slot = new T();
        return slot;
    }

    // The pointer is cleared before the object is deleted, so that anything its destructor reaches asks
    // for a fresh instance instead of the one being deleted.
    static void Release() {
        T*& slot = Slot();
        T* old = slot;
        slot = nullptr;
        delete old;
    }

    static bool Exists() { return Slot() != nullptr; }

private:
    static T*& Slot() {
        static T* instance = nullptr;
        return instance;
    }
};
