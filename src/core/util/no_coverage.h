#pragma once
// Marks a tight inner loop (a byte scan, a bit read) that a coverage-guided fuzzer should not count: its steps
// tell the fuzzer nothing new about the input, and counting each of them made such loops the slowest part of
// reading a bank. Only clang's fuzzing builds know the attribute.

#if defined(__clang__)
#define PW_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define PW_NO_COVERAGE
#endif
