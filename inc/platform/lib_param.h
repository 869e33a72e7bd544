// The host parameter store.
#pragma once

namespace libParam {

// The basic wind pressure w0 in kN/m²; 0 when the project gives none.
double GetJBFY();
// Stores a float vector under a parameter number. The store knows each number's length (2106: 3 values)
// and copies that many; an unknown number or a null pointer stores nothing.
void SetValueF32Vec(int number, float* values);
// Persists the store.
void Save();

} // namespace libParam
