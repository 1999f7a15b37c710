// The profile and material buffers of the steel library that the engine fills once per pass from
// the frame model and the module's profile groups, and frees at its end. The steel library holds
// only the references: two profile buffers (combination type 6, fire, and every other type) and
// one material buffer, allocated through the tracked allocator under the tags "pProfBuffer" and
// "pMatBuffer".
#pragma once

// The source path the buffers' allocations are tagged with.
inline constexpr const char* kProfielAfhandelingBron = "Steel.UI/src/ProcesStaalProfielAfhandeling";

// Type 6, then type 1: the extra data of every buffer profile, then the buffer freed, its
// reference null and its count 0; combination type 0 selected afterwards.
void ProcesStaalProfiel_VrijProfielBuffers();
// The material buffer freed and its reference null.
void ProcesStaalProfiel_VrijMateriaalBuffer();
