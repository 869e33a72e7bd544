// The host's load-case template library.
//
// A template is a table: one row (PMBasic) per load case, each row with the case's kind, nine factors, the
// three numbers of its kind and two lists of factor texts, one entry per combination (list 0: ultimate
// combinations, list 1: serviceability combinations). A template owns the rows appended to it and deletes
// them with itself. Application::saveTemplete hands a set of templates to the host's library, which keeps
// its own copy: the caller may delete the templates right afterwards.
#pragma once

#include <vector>

#include "win/cstring.h"

// The factor texts of one row, one per combination.
class PMCombination {
public:
    void append(const CString& text);
    int GetCount() const { return static_cast<int>(m_texts.size()); }
    const std::vector<CString>& GetTexts() const { return m_texts; }

private:
    std::vector<CString> m_texts;
};

// One load-case row of a template.
class PMBasic {
public:
    PMBasic() = default;
    PMBasic(const PMBasic&) = delete;
    PMBasic& operator=(const PMBasic&) = delete;

    // List 0: ultimate combinations, list 1: serviceability combinations; null for any other number.
    PMCombination* getCom(int list);

    CString name;
    int kind = 0;
    double factors[9] = {};
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    int field1 = 0;
    int field2 = 0;

private:
    PMCombination m_combinations[2];
};

class PMTemplete {
public:
    PMTemplete() = default;
    ~PMTemplete();
    PMTemplete(const PMTemplete&) = delete;
    PMTemplete& operator=(const PMTemplete&) = delete;

    void setName(const CString& name);
    const CString& getName() const { return m_name; }
    void setCheckBoxValue(int v1, int v2, int v3, int v4, int v5, int v6, int v7);
    // The i-th of the seven check-box values (0 to 6); 0 outside.
    int getCheckBoxValue(int i) const { return i >= 0 && i < 7 ? m_checkBoxes[i] : 0; }
    // Appends the row and takes it over; a null row is ignored.
    void appendBasic(PMBasic* row);
    // The row at the index; null outside the list.
    PMBasic* getBasicAt(int index) const;
    int getBasicCount() const { return static_cast<int>(m_rows.size()); }

private:
    CString m_name;
    int m_checkBoxes[7] = {};
    std::vector<PMBasic*> m_rows;
};

class Application {
public:
    // The kind of the templates handed over by the next saveTemplete.
    static int m_Type;
    // Hands the templates to the host's library, which records a copy of every name, value and text.
    static void saveTemplete(const std::vector<PMTemplete*>& templates);
};
