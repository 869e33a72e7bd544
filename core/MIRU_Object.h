// The module's object base, the document, and typed access to objects.
//
// Every persistent class derives from MIRU_Object and opens its body with
//     MIRU_OBJECT_CLASS(Class, Parent, classId, concrete)
// which gives it its class record (RTTI(), built on first call, parent first), ParentRTTI(),
// CreateInstance()/DeleteInstance() for the framework, and GetRTTI(). Members: core/MIRU_Member.h.
//
// Objects are created only through MIRU_NewObject<T> (owned by the document from cur_rq_doc) and reached
// only through MIRU_ObjPtr<T> from a KX_ID, for the length of one operation; code keeps ids, not pointers.
//
//     MIRU_NewObject<MIRU_OrthGrids> grid(cur_rq_doc().Ptr());
//     if (!grid.Ptr()) return;                    // creation failed or there is no document
//     KX_ID id = grid->GetID();
//     ...
//     MIRU_ObjPtr<MIRU_OrthGrids> g(id);
//     if (g.Ptr()) g->GetXDistances();           // empty for an invalid, destroyed or foreign id
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "kx.h"
#include "core/MIRU_Member.h"

#define MIRU_OBJECT_CLASS(Class, Parent, classId, concrete)                                                  \
public:                                                                                                      \
    using MIRU_ThisClass = Class;                                                                            \
    static const KX_RTTI* ParentRTTI() { return Parent::RTTI(); }                                            \
    static const KX_RTTI* RTTI() {                                                                           \
        static const KX_RTTI record(std::string(#Class), ParentRTTI(), static_cast<std::uint64_t>(classId),  \
                                    static_cast<std::uint64_t>(sizeof(Class)), std::uint64_t{8},             \
                                    &Class::CreateInstance, &Class::DeleteInstance, (concrete));             \
        return &record;                                                                                      \
    }                                                                                                        \
    static KX_Object* CreateInstance() {                                                                     \
        if constexpr (std::is_abstract_v<Class>)                                                             \
            return nullptr;                                                                                  \
        else                                                                                                 \
            return new Class();                                                                              \
    }                                                                                                        \
    static void DeleteInstance(KX_Object* object) { delete object; }                                         \
    const KX_RTTI* GetRTTI() const override { return RTTI(); }                                               \
                                                                                                             \
private:

// The root of the module's persistent classes. No data, no members.
class MIRU_Object : public KX_Object {
    MIRU_OBJECT_CLASS(MIRU_Object, KX_Object, 1, false)

public:
    MIRU_Object() = default;
    ~MIRU_Object() override = default;
};

// Typed access to the object behind an id: holds the object when the id names a live object of T or of a
// class derived from T, else null. Never owns the object.
template <class T>
class MIRU_ObjPtr {
public:
    MIRU_ObjPtr() = default;
    explicit MIRU_ObjPtr(KX_ID id) {
        if (id.IsDerived(T::RTTI())) m_p = dynamic_cast<T*>(id.GetObj());
    }
    T*& Ptr() { return m_p; }
    T* Ptr() const { return m_p; }
    T* operator->() const { return m_p; }

private:
    T* m_p = nullptr;
};

// The check of a member that refers to an object of T (or of a class derived from T): the id names a live
// such object. Invalid and destroyed ids fail. Use it as the check of a CHECKED or CHECKED_LIST KX_ID
// member: M(CHECKED, KX_ID, SectionID, MIRU_IsIdOf<MIRU_SectionBase>).
template <class T>
bool MIRU_IsIdOf(const KX_ID& id) {
    return id.IsDerived(T::RTTI());
}

// Marks the creation of an object that has no owner (the document itself).
struct MIRU_NoOwner {};

// Creates a new object of T, adds it to the object database (its OnSetIDPost and OnCreatePost run
// there) and gives it to the owner. The holder stays empty, and nothing is created, when the owner is
// null; it is empty too when the framework yields no object.
template <class T>
class MIRU_NewObject {
public:
    explicit MIRU_NewObject(KX_Object* owner) {
        if (!owner) return;
        if (Create()) m_p->SetOwner(owner->GetID());
    }
    explicit MIRU_NewObject(MIRU_NoOwner) { Create(); }

    T*& Ptr() { return m_p; }
    T* Ptr() const { return m_p; }
    T* operator->() const { return m_p; }

private:
    bool Create() {
        KX_Object* object = T::RTTI()->CreateObject();
        m_p = dynamic_cast<T*>(object);
        if (!m_p) {
            if (object) T::RTTI()->DeleteObject(object);
            return false;
        }
        m_p->AddToDB(true, 0);
        return true;
    }
    T* m_p = nullptr;
};

// The single root object; owns every other persistent object of the module. Creating one (in the object
// database) gives it a KX_Version with the domain version and a KX_TimeStamp.
#define MIRU_Document_MEMBERS(M) M(VALUE, std::string, Name, )

class MIRU_Document : public MIRU_Object {
    MIRU_OBJECT_CLASS(MIRU_Document, MIRU_Object, 3, true)
    MIRU_MEMBERS(MIRU_Document_MEMBERS)

public:
    MIRU_Document() = default;
    ~MIRU_Document() override = default;

    void OnSetIDPost() override;
};

// The one document: found, or created (without owner) when there is none. Empty when the domain holds
// more than one document (an assertion is raised) or the creation failed.
MIRU_ObjPtr<MIRU_Document> cur_rq_doc();

// The document file: project folder + project name + ".nadu".
std::wstring DocumentFilePath();

// Writes the domain to the document file. False when the project folder cannot be made, when there is no
// document (an inactive module must not overwrite the file with an empty domain) or the write failed.
// After a read that failed or skipped objects, the file is first copied to NAME.nadu.orig (or .orig2, ...,
// the first free name), which the command prompt names; when that copy fails nothing is written.
bool SaveDocument();
// Writes the domain to path + ".nadu". False for an empty path, when the parent folder cannot be made,
// when there is no document or the write failed.
bool SaveDocumentAs(const std::wstring& path);
// Reads the document file into the (empty) domain. False when the folder cannot be made, the file does
// not exist, or it cannot be read (then nothing is created). After a read, the objects it skipped and the
// member texts it refused are listed in the command prompt (a short list, once per read).
bool LoadDocument();
// Destroys every document with everything it owns; objects that survive are reported in the command
// prompt and in an error box.
void ClearDocument();
// Replaces the live document with the one in the file. When the file is missing, the live document is
// cleared (the next cur_rq_doc creates an empty one) and the result is false. When the file exists but
// cannot be read, the live document is put back as it was and the result is false. True when read.
bool ReadDocument();
// True when the last ReadDocument or LoadDocument found a document file that it could not read, until the
// document is cleared or saved successfully. The entry's automatic saves skip the save then, so a damaged
// file is not overwritten by an empty domain.
// Skipped objects count as a failed read here: the automatic saves would drop them from the file.
bool LastReadFailed();
// Why the automatic saves skip the save while LastReadFailed() holds; empty otherwise.
std::string UnsavedReason();

// A modal, top-most error box without owner (MB_OK | MB_SYSTEMMODAL | MB_TOPMOST).
void ShowErrorMessageBox(const std::string& caption, const std::string& text);
