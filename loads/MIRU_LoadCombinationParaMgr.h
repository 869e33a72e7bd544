// The process-wide holder of the document's one load-combination parameter object, with the basic wind
// pressure w0 read from the host's parameter store. Created from the current document on first use, when
// it also makes the object with its defaults if the document has none; deleted by Release. The object
// stays in the document.
#pragma once

#include <string>
#include <vector>

#include "core/MIRU_Singleton.h"
#include "kx.h"
#include "loads/MIRU_LoadCombinationGenerators.h"
#include "loads/MIRU_LoadTables.h"

class MIRU_LoadCombinationParaMgr : public MIRU_Singleton<MIRU_LoadCombinationParaMgr> {
public:
    // The document's MIRU_LoadCombinationPara; invalid when none could be found or made, and empty in a
    // typed pointer once the object is gone.
    KX_ID GetParaId() const { return m_paraId; }

    // w0 = the host's basic wind pressure; a value within 1e-6 of zero is taken as 0.5, so that w0 never
    // divides near zero.
    void UpdateBasicWindPressure();
    // The w0 of the last update; 0.5 before the first.
    double GetBasicWindPressure() const { return m_w0; }

    // The ten basic load cases, "恒载" ... "Z地震".
    std::vector<std::string> GetBasicCaseNames() const { return miru::NameList(BasicCaseNames); }

    static constexpr double kFallbackWindPressure = 0.5;

    // The standard combinations of one hang-line program that the switches ask for (defined in
    // MIRU_LoadCombinationGenerators.cpp), made of the program's case names. Each is empty for names that
    // are not a program's (the empty lists that stand for no program), and when the switch object is
    // gone. `display` picks the display form; the host form reads w0, so
    // UpdateBasicWindPressure runs before it. The strong-wind list always has the host names and no scale,
    // and the earthquake list is the same in both forms.
    std::vector<LoadCombination> MakeStrongWindCombinations(const ProgramCaseNames& program) const;
    std::vector<LoadCombination> MakeIcingWindCombinations(const ProgramCaseNames& program,
                                                           bool display) const;
    std::vector<LoadCombination> MakeTemperatureCombinations(const ProgramCaseNames& program,
                                                             bool display) const;
    std::vector<LoadCombination> MakeEarthquakeCombinations(const ProgramCaseNames& program,
                                                            bool display) const;
    std::vector<LoadCombination> MakeInstallationCombinations(const ProgramCaseNames& program,
                                                              bool display) const;
    std::vector<LoadCombination> MakeMaintenanceCombinations(const ProgramCaseNames& program,
                                                             bool display) const;
    // The six lists above joined, in that order.
    std::vector<LoadCombination> MakeAllBasicCombinations(const ProgramCaseNames& program,
                                                          bool display) const;
    std::vector<LoadCombination> MakeServiceabilityCombinations(const ProgramCaseNames& program,
                                                                bool display) const;

private:
    friend class MIRU_Singleton<MIRU_LoadCombinationParaMgr>;
    MIRU_LoadCombinationParaMgr() { FindOrCreatePara(m_paraId); }
    ~MIRU_LoadCombinationParaMgr() = default;

    // The object of exactly that class with the lowest number; when there is none, a new one owned by the
    // document with its defaults; the invalid id when there is no document.
    static void FindOrCreatePara(KX_ID& out);

    KX_ID m_paraId;
    double m_w0 = kFallbackWindPressure;
};
