#pragma once

// Defines PELMO_ADDRESS_SANITIZER where the address sanitizer watches the build: there, memory that must not be read
// any more may be given back at once, so that a read of it is named where it happens.
#if defined(__SANITIZE_ADDRESS__)
#define PELMO_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELMO_ADDRESS_SANITIZER
#endif
#endif
