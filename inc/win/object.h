// CObject and run-time class records (class name, base, creation) of the window system.
#pragma once

#include "win/types.h"

// Lets code ask an object for its class at run time and create objects from a class record. A
// class puts a DECLARE_ macro in its body and the matching IMPLEMENT_ macro in one source file;
// together they define a static record and the virtual that returns it. Each record reaches its
// base's through a function pointer, and DYNAMIC_DOWNCAST asks IsKindOf before it casts.
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();           // null unless the class is dynamically creatable
    CRuntimeClass* (*m_pfnGetBaseClass)();     // null for CObject

    CObject* CreateObject() const;                    // null when not creatable
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* cls) const;
    static CRuntimeClass* GetThisClass();
    static CRuntimeClass classCObject;

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// A derived class that omits the macro inherits GetThisClass, so RUNTIME_CLASS of it yields the
// base's record. Members written after the macro are public until another access label.
#define DECLARE_DYNAMIC(class_name)                 \
public:                                             \
    static CRuntimeClass class##class_name;         \
    static CRuntimeClass* GetThisClass();           \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

// The initialisers are constants and function addresses, so the record is filled before any
// dynamic initialiser runs, whatever the order of source files.
#define MIRU_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnNew)                                      \
    CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), 0xFFFF, \
                                                   pfnNew, &base_class_name::GetThisClass};                   \
    CRuntimeClass* class_name::GetThisClass() { return &class_name::class##class_name; }                      \
    CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    MIRU_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)               \
    CObject* class_name::CreateObject() { return new class_name; }     \
    MIRU_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)

// The object argument is expanded up to three times, so it must have no side effects. Null gives
// null.
#define DYNAMIC_DOWNCAST(class_name, object) \
    ((object) && (object)->IsKindOf(RUNTIME_CLASS(class_name)) ? static_cast<class_name*>(object) : nullptr)
