/*
 * Supplies message texts whose placeholders are filled from the exception's argument list, so a
 * changed text must keep its placeholders in step with the places that throw it.
 */
#pragma once
// Message texts of formula decoding, parsing and reference shifting.

namespace FormulaMessages {
// The decoder also raises this with the type byte of an array constant's value, so the number is
// not always a token id.
inline constexpr char16_t ErrTokenNotSupported[] = u"Error reading formula, Token Id: 0x%2x is not supported";
// Raised when a token needs a lookup and the decoder was given no resolver.
inline constexpr char16_t AssertReferencesNil[] = u"References must not be nil";
inline constexpr char16_t ErrStringExpected[] = u"String expected";
inline constexpr char16_t ErrUnexpectedEnd[] = u"Unexpected end of formula: \"%s\"";
inline constexpr char16_t ErrUnexpectedChar[] = u"Unexpected char \"%s\" at pos %d on formula: \"%s\"";
inline constexpr char16_t ErrUnterminatedString[] = u"Unterminated string on formula: \"%s\"";
inline constexpr char16_t ErrMissingParenthesis[] = u"Missing closing parentheses on formula: \"%s\"";
inline constexpr char16_t ErrFormulaTooLong[] = u"Formula too long: \"%s\"";
inline constexpr char16_t ErrUnexpectedId[] = u"Unexpected Identifier: \"%s\" on formula \"%s\"";
inline constexpr char16_t ErrFunctionNotFound[] = u"Function not found: \"%s\" on formula \"%s\"";
// Takes the function name, then the expected and the found count.
inline constexpr char16_t ErrInvalidNumberOfParams[] =
    u"Invalid number of parameters to function \"%s\": Expected %d and found %d";
inline constexpr char16_t ErrFormulaInvalid[] = u"Formula can't be evaluated: \"%s\"";
inline constexpr char16_t ErrFormulaStart[] = u"Formula must start with \"=\": \"%s\"";
inline constexpr char16_t ErrInvalidSheet[] = u"Invalid sheet: %s";
inline constexpr char16_t ErrExternNamesNotSupported[] = u"External names are not supported: ";
inline constexpr char16_t ErrArraysNotSupported[] = u"Writing array formulas is not yet supported";
}  // namespace FormulaMessages
