// One export macro for the deliverables: everything else stays hidden.
#pragma once

#define KR_EXPORT __attribute__((visibility("default")))
#ifdef __cplusplus
#define KR_CAPI extern "C" KR_EXPORT
#else
#define KR_CAPI KR_EXPORT
#endif
