#pragma once

// Bare C doing the digits and the columns that the functions do, with nothing else: the floor that the functions'
// figures are set against.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/// A Bradesco title's barcode (44 digits) and typed line (54 characters), each zero-terminated.
struct FloorSlip {
    char barcode[45];
    char typedLine[55];
};

/// The slip of a title in wallet 09 of agency 1234 and account 67890, from the texts that a host passes: its due date
/// as dd/mm/yyyy and its nosso número.
void FloorBradescoSlip(const char* dueDate, int64_t cents, const char* nossoNumero, struct FloorSlip* slip);

/// Six columns of a CNAB 400 detail record.
struct FloorPayment {
    int64_t nossoNumero;
    int occurrence;
    int occurrenceDate;
    int64_t amount;
    int64_t paid;
    int creditDate;
};

/// The details of a CNAB 400 return file, each line 400 bytes and CR LF: into `payments`, which the caller frees.
/// Answers their number, or -1 when the file cannot be read.
long FloorReadReturn400(const char* path, struct FloorPayment** payments);

#ifdef __cplusplus
}
#endif
