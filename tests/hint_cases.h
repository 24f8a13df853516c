// The lines that the hint tests check, each with the first line of its
// first diagnostic: mistakes that people make in writing a transaction, and
// files of the wrong kind. The fuzz target is seeded with them too.

#ifndef WIDGET_STOCK_TESTS_HINT_CASES_H_
#define WIDGET_STOCK_TESTS_HINT_CASES_H_

#include <string>

struct HintCase {
  std::string line;   // a line of the file, behind which the file ends
  const char* first;  // the first line of its first diagnostic
};

// Mistakes that people make in writing a transaction, each named by its
// likely cause, with the text to write where the fix is certain.
const HintCase kLineCases[] = {
    {"R\xc3\xa9"
     "ception 10 1.5",
     "1:1: error: expected a quantity (a whole number) after 'R', found "
     "'\xc3\xa9"
     "ception' (U+00E9); a type is one letter: write R 10 1.5 in place of "
     "'R\xc3\xa9"
     "ception 10 1.5'"},
    {"R 150 1.50P 30",
     "1:11: warning: expected the end of the line after the unit price, found "
     "'P'; it is taken for the line end; two transactions on one line: start "
     "'P 30' on a line of its own"},
    {"S 5\xe2\x80\xa8S 6",
     "1:4: warning: expected the end of the line after the quantity; a line or "
     "paragraph separator: replace the underlined text with a line break"},
    {"R0\" \" 5",
     "1:3: warning: the quantity ends where '\"' begins; quotes around a "
     "field: remove '\" \"'"},
    {"R 1\xe2\x80\xaf"
     "500 2,50",
     "1:4: warning: the quantity ends where '\xe2\x80\xaf"
     "500' (U+202F NARROW NO-BREAK SPACE) begins; a space as a thousands "
     "separator: write R 1500 2.50 in place of 'R 1\xe2\x80\xaf"
     "500 2,50'"},
    {"R 1,50,000 2.00",
     "1:4: warning: the quantity ends where ',50,000' begins; a thousands "
     "separator: write 150000 in place of '1,50,000'"},
    {"R,\"1,500\",1.50",
     "1:2: error: expected a quantity (a whole number) after 'R', found "
     "',\"1,500\",1.50'; the fields are separated by spaces: write R 1500 1.50 "
     "in place of 'R,\"1,500\",1.50'"},
    {"R 150 \xe2\x82\xac"
     "1,50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'\xe2\x82\xac"
     "1,50' (U+20AC EURO SIGN); a currency sign or code: write 1.50 in place "
     "of '\xe2\x82\xac"
     "1,50'"},
    {"R 150 \xef\xbc\x84"
     "1.50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'\xef\xbc\x84"
     "1.50' (U+FF04 FULLWIDTH DOLLAR SIGN); a currency sign or code: remove "
     "'\xef\xbc\x84'"},
    {"P 30\xc2\xa0%",
     "1:5: warning: expected the end of the line after the discount, found "
     "'\xc2\xa0%' (U+00A0); its first byte is taken for the line end; a unit "
     "or '%' behind the discount: remove '\xc2\xa0%'"},
    {"S 1;S 2",
     "1:4: warning: expected the end of the line after the quantity, found "
     "';S'; ';' is taken for the line end; two transactions on one line: "
     "replace ';' with a line break"},
    {"S 1,500.",
     "1:4: warning: expected the end of the line after the quantity, found "
     "',500.'; ',' is taken for the line end; a thousands separator: write "
     "1500 in place of '1,500.'"},
    {"R 1,500 1.50",
     "1:4: warning: the quantity ends where ',500' begins; a thousands "
     "separator: remove ','"},
    {"R 10 1,250.00",
     "1:7: warning: expected the end of the line after the unit price, found "
     "',250.00'; ',' is taken for the line end; a thousands separator: remove "
     "','"},
    {"R 10 1.500,00",
     "1:11: warning: expected the end of the line after the unit price, found "
     "',00'; ',' is taken for the line end; a thousands separator: write "
     "1500.00 in place of '1.500,00'"},
    {"R 1'500 2.50",
     "1:4: warning: the quantity ends where '\\'500' begins; a thousands "
     "separator: remove '\\''"},
    {"S 1.500",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'.500'; '.' is taken for the line end; a thousands separator: remove "
     "'.'"},
    {"R 10 1,500",
     "1:7: warning: expected the end of the line after the unit price, found "
     "',500'; ',' is taken for the line end; a separator that may mark "
     "thousands or decimals: 1.500 or 1500?"},
    {"R 1 1,50",
     "1:6: warning: expected the end of the line after the unit price, found "
     "',50'; ',' is taken for the line end; a decimal comma: write 1.50 in "
     "place of '1,50'"},
    {"R;150;1,50",
     "1:2: error: expected a quantity (a whole number) after 'R', found "
     "';150;1,50'; the fields are separated by spaces: write R 150 1.50 in "
     "place of 'R;150;1,50'"},
    {"R 1,20,000.00",
     "1:4: warning: the quantity ends where ',20,000.00' begins; a quantity is "
     "a whole number"},
    {"R, 150, 1,50",
     "1:2: error: expected a quantity (a whole number) after 'R', found ','; "
     "the fields are separated by spaces: write R 150 1.50 in place of 'R, "
     "150, 1,50'"},
    {"R,1,500,1.50",
     "1:2: error: expected a quantity (a whole number) after 'R', found "
     "',1,500,1.50'; the fields are separated by spaces: write R 1500 1.50 in "
     "place of 'R,1,500,1.50'"},
    {"R|150|1.50",
     "1:2: error: expected a quantity (a whole number) after 'R', found "
     "'|150|1.50'; the fields are separated by spaces: write R 150 1.50 in "
     "place of 'R|150|1.50'"},
    {"R 150,20",
     "1:6: warning: the quantity ends where ',20' begins; a quantity is a "
     "whole number"},
    {"R 150, 1.50",
     "1:6: warning: the quantity ends where ',' begins; the fields are "
     "separated by spaces: remove ','"},
    {"R 150 1.50,",
     "1:11: warning: expected the end of the line after the unit price, found "
     "','; it is taken for the line end; the fields are separated by spaces: "
     "remove ','"},
    {"\"R\",\"150\",\"1.50\"",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found '\"R\",\"150\",\"1...'; the fields are "
     "separated by spaces: write R 150 1.50"},
    {"R 150 \"1.50\"",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'\"1.50\"'; quotes around a field: write 1.50 in place of '\"1.50\"'"},
    {"\xe2\x80\x9cR\xe2\x80\x9d 150 1.50",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found '\xe2\x80\x9cR\xe2\x80\x9d' (U+201C); "
     "quotes around a field: write R 150 1.50"},
    {"S 1 500",
     "1:5: warning: expected the end of the line after the quantity, found "
     "'500'; '5' is taken for the line end; a space as a thousands separator: "
     "write S 1500 in place of 'S 1 500'"},
    {"S 150 000",
     "1:7: warning: expected the end of the line after the quantity, found "
     "'000'; '0' is taken for the line end; a space as a thousands separator: "
     "write S 150000 in place of 'S 150 000'"},
    {"S 1 5000",
     "1:5: warning: expected the end of the line after the quantity, found "
     "'5000'; '5' is taken for the line end; a number too many for 'S': 1 or "
     "15000?"},
    {"R 150 1.50 2.00",
     "1:12: warning: expected the end of the line after the unit price, found "
     "'2.00'; '2' is taken for the line end; a number too many for 'R'"},
    {"S 5 6",
     "1:5: warning: expected the end of the line after the quantity, found "
     "'6'; it is taken for the line end; a number too many for 'S': 5 or 56?"},
    {"R 150 1.50 S 5",
     "1:12: warning: expected the end of the line after the unit price; two "
     "transactions on one line: replace the space in front of 'S 5' with a "
     "line break"},
    {"R 150 1.50 each",
     "1:12: warning: expected the end of the line after the unit price; a unit "
     "or '%' behind the unit price: remove it, or write the number it makes"},
    {"R 150 1.50 // received",
     "1:12: warning: expected the end of the line after the unit price, found "
     "'//'; '/' is taken for the line end; a note behind the numbers: remove "
     "'// received'"},
    {"P 10%",
     "1:5: warning: expected the end of the line after the discount, found "
     "'%'; it is taken for the line end; a unit or '%' behind the discount: "
     "remove '%'"},
    {"S 150pcs",
     "1:6: warning: expected the end of the line after the quantity, found "
     "'pcs'; 'p' is taken for the line end; a unit or '%' behind the quantity: "
     "remove it, or write the number it makes"},
    {"R 20 3.10EUR",
     "1:10: warning: expected the end of the line after the unit price, found "
     "'EUR'; 'U' is taken for the line end; a currency sign or code: remove "
     "'EUR'"},
    {"R 150 USD 1.50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'USD'; a currency sign or code: remove 'USD'"},
    {"R 150 $1.50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'$1.50'; a currency sign or code: remove '$'"},
    {"R 150 $ 1.50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'$'; a currency sign or code: remove '$'"},
    {"R 150 \xc2\xa3"
     "1.50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'\xc2\xa3"
     "1.50' (U+00A3 POUND SIGN); a currency sign or code: remove '\xc2\xa3'"},
    {"R 150 1.50\xe2\x82\xac",
     "1:11: warning: expected the end of the line after the unit price, found "
     "'\xe2\x82\xac' (U+20AC EURO SIGN); its first byte is taken for the line "
     "end; a currency sign or code: remove '\xe2\x82\xac'"},
    {"R \xef\xbc\x91\xef\xbc\x95\xef\xbc\x90 1.50",
     "1:3: error: expected a quantity (a whole number) after 'R', found "
     "'\xef\xbc\x91\xef\xbc\x95\xef\xbc\x90' (U+FF11 FULLWIDTH DIGIT ONE); "
     "full-width characters: write 150 in place of "
     "'\xef\xbc\x91\xef\xbc\x95\xef\xbc\x90'"},
    {"\xef\xbc\xb2 150 1.50",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found '\xef\xbc\xb2' (U+FF32); full-width "
     "characters: write R 150 1.50"},
    {"P \xe0\xa5\xa9\xe0\xa5\xa6",
     "1:3: error: expected a discount in percent (a whole number) after 'P', "
     "found '\xe0\xa5\xa9\xe0\xa5\xa6' (U+0969 DEVANAGARI DIGIT THREE); digits "
     "of another script: write 30 in place of '\xe0\xa5\xa9\xe0\xa5\xa6'"},
    {"P \xd9\xa3\xd9\xa0",
     "1:3: error: expected a discount in percent (a whole number) after 'P', "
     "found '\xd9\xa3\xd9\xa0' (U+0663 ARABIC-INDIC DIGIT THREE); digits of "
     "another script: write 30 in place of '\xd9\xa3\xd9\xa0'"},
    {"S \xe2\x80\x93"
     "20",
     "1:3: error: expected a quantity (a whole number) after 'S', found "
     "'\xe2\x80\x93"
     "20' (U+2013 EN DASH); a dash in place of the minus sign: write -20 in "
     "place of '\xe2\x80\x93"
     "20'"},
    {"S \xe2\x88\x92"
     "20",
     "1:3: error: expected a quantity (a whole number) after 'S', found "
     "'\xe2\x88\x92"
     "20' (U+2212 MINUS SIGN); a dash in place of the minus sign: write -20 in "
     "place of '\xe2\x88\x92"
     "20'"},
    {"R 150 (1.50)",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'(1.50)'; a number in parentheses: write -1.50 in place of '(1.50)'"},
    {"R l50 1.50",
     "1:3: error: expected a quantity (a whole number) after 'R', found 'l50'; "
     "a letter in place of a digit: write 150 in place of 'l50'"},
    {"R 150 1.5O",
     "1:10: warning: expected the end of the line after the unit price, found "
     "'O'; it is taken for the line end; a letter in place of a digit: write "
     "1.50 in place of '1.5O'"},
    {"S ten",
     "1:3: error: expected a quantity (a whole number) after 'S', found 'ten'; "
     "a number in words: write 10 in place of 'ten'"},
    {"S Five",
     "1:3: error: expected a quantity (a whole number) after 'S', found "
     "'Five'; a number in words: write 5 in place of 'Five'"},
    {"S 1e3",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'e3'; 'e' is taken for the line end; a quantity is written without an "
     "exponent: write 1000 in place of '1e3'"},
    {"S 1E3",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'E3'; 'E' is taken for the line end; a quantity is written without an "
     "exponent: write 1000 in place of '1E3'"},
    {"S 5.",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'.'; it is taken for the line end; a quantity is a whole number: remove "
     "'.'"},
    {"S 5.00",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'.00'; '.' is taken for the line end; a quantity is a whole number: "
     "remove '.00'"},
    {"S 2.5",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'.5'; '.' is taken for the line end; a quantity is a whole number: give "
     "it without a fraction"},
    {"S -2.5",
     "1:5: warning: expected the end of the line after the quantity, found "
     "'.5'; '.' is taken for the line end; a quantity is a whole number: give "
     "it without a fraction"},
    {"R 150 1..50",
     "1:9: warning: expected the end of the line after the unit price, found "
     "'.50'; '.' is taken for the line end; a second decimal point: remove '.' "
     "in '1..50'"},
    {"R 150 1.50.",
     "1:11: warning: expected the end of the line after the unit price, found "
     "'.'; it is taken for the line end; a second decimal point: remove '.' in "
     "'1.50.'"},
    {"Receive 150 1.50",
     "1:1: error: expected a quantity (a whole number) after 'R', found "
     "'eceive'; a type is one letter: write R 150 1.50 in place of 'Receive "
     "150 1.50'"},
    {"sale 5",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found 'sale'; a type is one letter: write S "
     "5 in place of 'sale 5'"},
    {"r 150 1.50",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found 'r'; types are upper case: write R 150 "
     "1.50 in place of 'r 150 1.50'"},
    {"\tR 150 1.50",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found '\\t'; white space in front of the "
     "type: write R 150 1.50"},
    {" R 150 1.50",
     "1:1: warning: this line starts with a space, which ends the "
     "transactions; the text behind it and the rest of the file are not read; "
     "white space in front of the type: write R 150 1.50"},
    {"- R 150 1.50",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions; a line number, list marker or time stamp in "
     "front of the type: write R 150 1.50"},
    {"12 R 150 1.50",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions; a line number, list marker or time stamp in "
     "front of the type: write R 150 1.50"},
    {"[10:42] R 150 1.50",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions; a line number, list marker or time stamp in "
     "front of the type: write R 150 1.50"},
    {"type=R qty=150 price=1.50",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found 'type=R'; field names in front of the "
     "values: write R 150 1.50"},
    {"R\xe2\x80\x8b"
     "150 1.50",
     "1:2: error: expected a quantity (a whole number) after 'R', found "
     "'<U+200B>150' (U+200B ZERO WIDTH SPACE); an invisible character: remove "
     "'<U+200B>'"},
    {"S 5\xe2\x80\x8b",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'<U+200B>' (U+200B); its first byte is taken for the line end; an "
     "invisible character: remove '<U+200B>'"},
    {"R 150 \x80"
     "1.50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'\\x801.50'; not UTF-8 text: save the file as UTF-8"},
    {"x 150",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found 'x'"},
    {"150 1.50",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found '150'; a number where the type "
     "belongs: start the line with its type"},
    {"S abc",
     "1:3: error: expected a quantity (a whole number) after 'S', found 'abc'; "
     "a word where the quantity belongs: give the quantity in digits"},
    {"R 150\nS 5",
     "2:1: error: expected a unit price (a number) after the quantity, found "
     "'S'; the unit price is missing: 'R' takes a quantity and a unit price"},
    // Where a fix is not certain, no text to write: a number in words
    // over two words, a note that may hold a number, a multiplier.
    {"S one hundred",
     "1:3: error: expected a quantity (a whole number) after 'S', found 'one'; "
     "a number in words: write 100 in place of 'one hundred'"},
    {"R 12 3 dollars 50",
     "1:8: warning: expected the end of the line after the unit price, found "
     "'dollars'; 'd' is taken for the line end; a note behind the numbers"},
    {"S 1k",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'k'; it is taken for the line end; a multiplier behind the quantity: "
     "1000 or 100000?"},
    {"S twenty",
     "1:3: error: expected a quantity (a whole number) after 'S', found "
     "'twenty'; a number in words: write 20 in place of 'twenty'"},
    {"S 5, P 10",
     "1:4: warning: expected the end of the line after the quantity, found "
     "','; it is taken for the line end; two transactions on one line: replace "
     "', ' with a line break"},
    {"R 150 ,99",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "',99'; a decimal comma: write 0.99 in place of ',99'"},
    {"R 150 @ 1.50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'@'; the fields are separated by spaces: remove '@'"},
    {"R: 150 1.50",
     "1:2: error: expected a quantity (a whole number) after 'R', found ':'; "
     "the fields are separated by spaces: remove ':'"},
    // Mistakes that no rule was first written for.
    {"R 10 1. 50",
     "1:9: warning: expected the end of the line after the unit price, found "
     "'50'; '5' is taken for the line end; a space inside a number: write 1.50 "
     "in place of '1. 50'"},
    {"R 10 1 .50",
     "1:8: warning: expected the end of the line after the unit price, found "
     "'.50'; '.' is taken for the line end; a space inside a number: write "
     "1.50 in place of '1 .50'"},
    {"S #5",
     "1:3: error: expected a quantity (a whole number) after 'S', found '#5'; "
     "a number sign in front of the quantity: remove '#'"},
    {"S no. 5",
     "1:3: error: expected a quantity (a whole number) after 'S', found 'no.'; "
     "a number sign in front of the quantity: remove 'no.'"},
    {"S 5pcs.",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'pcs.'; 'p' is taken for the line end; a unit or '%' behind the "
     "quantity: remove it, or write the number it makes"},
    {"R 10 1.50/unit",
     "1:10: warning: expected the end of the line after the unit price, found "
     "'/unit'; '/' is taken for the line end; a unit or '%' behind the unit "
     "price: remove '/unit'"},
    {"R 10 1\xc2\xb7"
     "50",
     "1:7: warning: expected the end of the line after the unit price, found "
     "'\xc2\xb7"
     "50' (U+00B7); its first byte is taken for the line end; an apostrophe or "
     "dot between digits: write 1.50"},
    {"R 10 1.50 and S 5",
     "1:11: warning: expected the end of the line after the unit price, found "
     "'and'; 'a' is taken for the line end; two transactions on one line: "
     "replace ' and ' with a line break"},
    {"S 5 \xe2\x80\x93 6",
     "1:5: warning: expected the end of the line after the quantity, found "
     "'\xe2\x80\x93' (U+2013 EN DASH); its first byte is taken for the line "
     "end; a note behind the numbers"},
    {"R 1 000 1.50",
     "1:9: warning: expected the end of the line after the unit price, found "
     "'1.50'; '1' is taken for the line end; a space as a thousands separator: "
     "write R 1000 1.50"},
    {"R 10 1,50 S 5",
     "1:7: warning: expected the end of the line after the unit price; two "
     "transactions on one line: write R 10 1.50 and start 'S 5' on a line of "
     "its own"},
    {"S 5\xe2\x80\xa8",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'<U+2028>' (U+2028); its first byte is taken for the line end; a line or "
     "paragraph separator: remove '<U+2028>'"},
    {"R 10 1.50 - S 5",
     "1:11: warning: expected the end of the line after the unit price, found "
     "'-'; it is taken for the line end; two transactions on one line: replace "
     "' - ' with a line break"},
    {"R 10 1.50 S 5 P 10",
     "1:11: warning: expected the end of the line after the unit price, found "
     "'S'; it is taken for the line end; two transactions on one line: put "
     "each transaction on a line of its own"},
    // Two digits behind a whole price may be its cents: nothing removed.
    {"R 10 1 50",
     "1:8: warning: expected the end of the line after the unit price, found "
     "'50'; '5' is taken for the line end; a number too many for 'R'"},
    // A capital of another script that no type fits is pointed at whole.
    {"\xce\xa1|1O0",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found '\xce\xa1|1O0' (U+03A1); U+03A1 GREEK "
     "CAPITAL LETTER RHO is not a Latin letter"},
    // Single entries of the word lists, and mistakes at a word's edges.
    {"quit",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found 'quit'; to end the transactions, "
     "start a line with a space"},
    {"ID",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found 'ID'; a header row: remove this line"},
    {"R 150 1.50 CHF",
     "1:12: warning: expected the end of the line after the unit price, found "
     "'CHF'; 'C' is taken for the line end; a currency sign or code: remove "
     "'CHF'"},
    {"S 5,",
     "1:4: warning: expected the end of the line after the quantity, found "
     "','; it is taken for the line end; the fields are separated by spaces: "
     "remove ','"},
    {"R 150 1,5000",
     "1:8: warning: expected the end of the line after the unit price, found "
     "',5000'; ',' is taken for the line end; a decimal comma: write 1.5000 in "
     "place of '1,5000'"},
    {"R 5aPx 5",
     "1:4: warning: the quantity ends where 'aPx' begins; a unit or '%' behind "
     "the quantity: remove it, or write the number it makes"},
    {"S a\xff"
     "b",
     "1:3: error: expected a quantity (a whole number) after 'S', found "
     "'a\\xffb'; not UTF-8 text: save the file as UTF-8"},
    {"S 1\xff"
     "2",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'\\xff2'; '\\xff' is taken for the line end; not UTF-8 text: save "
     "the file as UTF-8"},
    // Numbers as the world writes them: the locales agree, or differ.
    {"R 150 US$1,50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'US$1,50'; a currency sign or code: write 1.50 in place of 'US$1,50'"},
    {"R 150 US$1,500",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'US$1,500'; a currency sign or code: 1.500 or 1500?"},
    // As the locales format an amount: a no-break space behind the code, a
    // right-to-left mark in front of the digits, a sign of several
    // characters that starts with a type letter, and a lone point that a
    // currency without cents groups thousands with.
    {"R 150 B/.\xc2\xa0"
     "2.50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'B/.\xc2\xa0"
     "2.50' (U+00A0 NO-BREAK SPACE); a currency sign or code: remove "
     "'B/.\xc2\xa0'"},
    {"R 150 "
     "\xe2\x80\x8f\xd9\xa2\xd9\xab\xd9\xa5\xd9\xa0\xc2\xa0\xd8\xa3.\xd9\x85.",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'<U+200F>\xd9\xa2\xd9\xab\xd9\xa5\xd9\xa0...' (U+200F); an invisible "
     "character: write R 150 2.50"},
    {"P \xdb\xb1\xdb\xb5\xd9\xaa",
     "1:3: error: expected a discount in percent (a whole number) after 'P', "
     "found '\xdb\xb1\xdb\xb5\xd9\xaa' (U+06F1 EXTENDED ARABIC-INDIC DIGIT "
     "ONE); digits of another script: write 15 in place of "
     "'\xdb\xb1\xdb\xb5\xd9\xaa'"},  // U+066A ARABIC PERCENT SIGN
    {"P \xe0\xa5\xa7\xe0\xa5\xab%",
     "1:3: error: expected a discount in percent (a whole number) after 'P', "
     "found '\xe0\xa5\xa7\xe0\xa5\xab%' (U+0967 DEVANAGARI DIGIT ONE); digits "
     "of another script: write 15 in place of '\xe0\xa5\xa7\xe0\xa5\xab%'"},
    {"R 150 Bs.S\xc2\xa0"
     "2,50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'Bs.S\xc2\xa0"
     "2,50' (U+00A0 NO-BREAK SPACE); a currency sign or code: write R 150 2.50 "
     "in place of 'R 150 Bs.S\xc2\xa0"
     "2,50'"},  // a code that holds a type letter
    {"R 150 \xe2\x80\x8f"
     "2.50\xc2\xa0\xe2\x80\x8f\xe2\x82\xaa",
     "1:7: error: expected a unit price (a number) after the quantity, "
     "found '<U+200F>2.50...' (U+200F); an invisible character: write R 150 "
     "2.50"},  // a right-to-left mark behind a no-break space
    // A percent sign in front, as Turkish writes a percentage.
    {"P %15",
     "1:3: error: expected a discount in percent (a whole number) after 'P', "
     "found '%15'; a percent sign in front of the discount: remove '%'"},
    {"P % 15",
     "1:3: error: expected a discount in percent (a whole number) after 'P', "
     "found '%'; a percent sign in front of the discount: remove '%'"},
    // A no-break space between the code and a number of two readings.
    {"R 150 USh\xc2\xa0"
     "1,234",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'USh\xc2\xa0"
     "1,234' (U+00A0 NO-BREAK SPACE); a currency sign or code: 1.234 or 1234?"},
    // A zero that a space may have parted from the discount: no certain P 1.
    {"P1 0S 5",
     "1:4: warning: expected the end of the line after the discount, found "
     "'0S'; '0' is taken for the line end; two transactions on one line"},
    {"R 150 R$2.50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'R$2.50'; a currency sign or code: remove 'R$'"},
    {"R 150 $1.234",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'$1.234'; a currency sign or code: 1234 or 1.234?"},
    // Digits of another script with its locales' separators: U+066B
    // ARABIC DECIMAL SEPARATOR.
    {"R 150 \xd9\xa1\xd9\xab\xd9\xa5\xd9\xa0",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'\xd9\xa1\xd9\xab\xd9\xa5\xd9\xa0' (U+0661 ARABIC-INDIC DIGIT "
     "ONE); digits of another script: write 1.50 in place of "
     "'\xd9\xa1\xd9\xab\xd9\xa5\xd9\xa0'"},
    {"S 1\xd9\xac"
     "500",  // U+066C ARABIC THOUSANDS SEPARATOR
     "1:4: warning: expected the end of the line after the quantity, found "
     "'\xd9\xac"
     "500' (U+066C); its first byte is taken for the line end; a separator or "
     "sign of another script: write 1500"},
    {"R 150 GH\xe2\x82\xb5"
     "1.50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'GH\xe2\x82\xb5"
     "1.50' (U+20B5 CEDI SIGN); a currency sign or code: remove "
     "'GH\xe2\x82\xb5'"},
    {"R 150 1.234,50",
     "1:12: warning: expected the end of the line after the unit price, found "
     "',50'; ',' is taken for the line end; a thousands separator: write "
     "1234.50 in place of '1.234,50'"},
    {"S 1,50,000",
     "1:4: warning: expected the end of the line after the quantity, found "
     "',50,000'; ',' is taken for the line end; a thousands separator: write "
     "150000 in place of '1,50,000'"},
    {"S 150.000",
     "1:6: warning: expected the end of the line after the quantity, found "
     "'.000'; '.' is taken for the line end; a separator that may mark "
     "thousands or decimals: 150000 or 150?"},
    {"R 150 1,500",
     "1:8: warning: expected the end of the line after the unit price, found "
     "',500'; ',' is taken for the line end; a separator that may mark "
     "thousands or decimals: 1.500 or 1500?"},
    // A multiplier that cannot be written out: advice in words that are no
    // edit.
    {"R 1~5a nd s'0'55a",
     "1:4: warning: the quantity ends where '~5a' begins; a multiplier behind "
     "the quantity: give the whole number in digits"},
    // Numbers in words, by the spell-out rules of their script's languages,
    // only where the rules spell the value with the same letters.
    {"S one hundred fifty",
     "1:3: error: expected a quantity (a whole number) after 'S', found 'one'; "
     "a number in words: write 150 in place of 'one hundred fifty'"},
    {"S twenty-five",
     "1:3: error: expected a quantity (a whole number) after 'S', found "
     "'twenty-five'; a number in words: write 25 in place of 'twenty-five'"},
    {"S zehn",
     "1:3: error: expected a quantity (a whole number) after 'S', found "
     "'zehn'; a number in words: write 10 in place of 'zehn'"},
    {"S \xd1\x81\xd1\x82\xd0\xbe",
     "1:3: error: expected a quantity (a whole number) after 'S', found "
     "'\xd1\x81\xd1\x82\xd0\xbe' (U+0441 CYRILLIC SMALL LETTER ES); a number "
     "in words: write 100 in place of '\xd1\x81\xd1\x82\xd0\xbe'"},
    {"S tres",  // 3 in Spanish and Catalan, 60 in Danish
     "1:3: error: expected a quantity (a whole number) after 'S', found "
     "'tres'; a number in words: 3 or 60?"},
    {"R 150 one fifty",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'one'; a number in words: use digits"},
    // Multipliers of the locales' compact forms: agreed, or not.
    {"S 1.5K",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'.5K'; '.' is taken for the line end; a multiplier behind the quantity: "
     "write 1500 in place of '1.5K'"},
    {"S 1M",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'M'; it is taken for the line end; a multiplier behind the quantity: "
     "1000000 or 1000000000?"},
    // Fractions by their numeric value, where that is a short decimal.
    {"R 150 1\xc2\xbd",
     "1:8: warning: expected the end of the line after the unit price, found "
     "'\xc2\xbd' (U+00BD); its first byte is taken for the line end; a "
     "fraction: write 1.5 in place of '1\xc2\xbd'"},
    {"R 150 1\xe2\x85\x93",
     "1:8: warning: expected the end of the line after the unit price, found "
     "'\xe2\x85\x93' (U+2153 VULGAR FRACTION ONE THIRD); its first byte is "
     "taken for the line end"},
    // Text that may belong to the number: a multiplier of the locales'
    // compact forms is written out; no other removal is certain.
    {"P 3\xe5\x89\xb2",
     "1:4: warning: expected the end of the line after the discount; a unit or "
     "'%' behind the discount: remove it, or write the number it makes"},
    {"S 2\xe4\xb8\x87",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'\xe4\xb8\x87' (U+4E07); its first byte is taken for the line end; a "
     "multiplier behind the quantity: write 20000"},
    {"R 150 1 1/2",
     "1:9: warning: expected the end of the line after the unit price, found "
     "'1/2'; '1' is taken for the line end; a fraction: write 1.5 in place of "
     "'1 1/2'"},
    // Where a comma between digits may separate fields, both readings.
    {"R 1 500,5",
     "1:8: warning: expected the end of the line after the unit price, found "
     "',5'; ',' is taken for the line end; a decimal comma: R 1 500.5 or R "
     "1500 5?"},
    // Marks of two kinds read together: the '|' as 1 and the comma as a
    // separator give R 110 5.
    {"R 1|0,5,--",
     "1:4: warning: the quantity ends where '|0,5,--' begins; a '|' beside "
     "digits, maybe the digit 1: R 110 5 or R 1 0.5?"},
    // A type word glued to its number leaves the number.
    {"Sale150",
     "1:2: error: expected a quantity (a whole number) after 'S', found "
     "'ale150'; a type is one letter: write S 150 in place of 'Sale150'"},
    {"R,2\xe4\xb8\x87;1.50",
     "1:2: error: expected a quantity (a whole number) after 'R', found "
     "',2\xe4\xb8\x87;1.50' (U+4E07); the fields are separated by spaces: "
     "write R 20000 1.50 in place of 'R,2\xe4\xb8\x87;1.50'"},  // no 0.2万
    // A cent sign read two ways behind a line separator too.
    {"R 150 50\xc2\xa2\xe2\x80\xa8P 150",
     "1:9: warning: expected the end of the line after the unit price; a line "
     "or paragraph separator: R 150 0.50 or R 150 50?"},
    // An invisible character between digits joins no numbers: no 1.501.
    {"R 150 1.50\xe2\x80\x8b"
     "1. R 150 1.50",
     "1:11: warning: expected the end of the line after the unit price, found "
     "'<U+200B>1.' (U+200B ZERO WIDTH SPACE); its first byte is taken for the "
     "line end; an invisible character"},
    // The type glued behind a number splits off before groups join.
    {"P 1 500S 150",
     "1:5: warning: expected the end of the line after the discount; two "
     "transactions on one line: write P 1500 and start 'S 150' on a line of "
     "its own"},
    {"S 2 dozen",
     "1:5: warning: expected the end of the line after the quantity, found "
     "'dozen'; 'd' is taken for the line end; a unit or '%' behind the "
     "quantity: remove it, or write the number it makes"},
    {"S 10 0",
     "1:6: warning: expected the end of the line after the quantity, found "
     "'0'; it is taken for the line end; a number too many for 'S': 10 or "
     "100?"},
    // A transaction behind a number, with a lone CR behind it: no edit that
    // the printed words could not make.
    {"R 15 \t 0 \t  S 3\r ",
     "1:19: warning: expected the end of the line after the unit price, found "
     "'S'; it is taken for the line end; two transactions on one line"},
    // A line that holds no transaction goes whole, a mark drawn on its last
    // letter with it.
    {"expect\xe0\xa5\xa9\xe0\xa5\x86",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found 'expect\xe0\xa5\xa9\xe0\xa5\x86' "
     "(U+0969 DEVANAGARI DIGIT THREE); a header row: remove this line"},
    {"; deliveries for March",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found ';'; a comment: remove this line"},
    {"-- received in March",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found '--'; a comment: remove this line"},
    // An invisible character parts or joins only letters and digits: beside
    // a percent sign it goes.
    {"P 15\xe2\x80\x8e%\xe2\x80\x8e",
     "1:5: warning: expected the end of the line after the discount; an "
     "invisible character: remove the underlined text"},
    // A colon or parenthesis glued behind the type separates it.
    {"S:15",
     "1:2: error: expected a quantity (a whole number) after 'S', found ':15'; "
     "the fields are separated by spaces: write S 15 in place of 'S:15'"},
    {"P)\xe2\x80\x8b|00",
     "1:2: error: expected a discount in percent (a whole number) after 'P', "
     "found ')<U+200B>|00' (U+200B ZERO WIDTH SPACE); an invisible character: "
     "P 100 or P 00?"},
    // Where a space in its place reads otherwise, it may part two words.
    {"\"R\"\xe2\x80\x8btwenty five;1.50",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found '\"R\"<U+200B>twenty' (U+200B ZERO "
     "WIDTH SPACE); an invisible character"},
    // A reading that drops digits another keeps is none: the sign is the
    // point, as Cape Verde writes 1234.50. One that drops only a dash still
    // counts.
    {"R 150 1 234$50",
     "1:9: warning: expected the end of the line after the unit price, found "
     "'234$50'; '2' is taken for the line end; a space as a thousands "
     "separator: write R 150 1234.50"},
    {"R\xe2\x80\x8b|00 5,--",
     "1:2: error: expected a quantity (a whole number) after 'R', found "
     "'<U+200B>|00' (U+200B ZERO WIDTH SPACE); an invisible character: R 100 5 "
     "or R 00 5?"},
    // A currency sign of two words.
    {"R 150 F\xe2\x80\xaf"
     "CFA 2",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'F\xe2\x80\xaf"
     "CFA' (U+202F NARROW NO-BREAK SPACE); a currency sign or code: remove "
     "'F\xe2\x80\xaf"
     "CFA'"},
    // A sign that the locales write with a direction mark in it.
    {"R 150 \xd8\xaf.\xd8\xb9.\xe2\x80\x8f\xc2\xa0\xdb\xb2",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'\xd8\xaf.\xd8\xb9.<U+200F>...' (U+062F); an invisible character: write "
     "R 150 2 in place of 'R 150 \xd8\xaf.\xd8\xb9.<U+200F>\xc2\xa0\xdb\xb2'"},
    // A mark of one kind in two numbers is read apart in each: the first
    // '$' groups, the second may be the point; the apostrophes each read
    // one way only.
    {"R 1$500 1$50",
     "1:4: warning: the quantity ends where '$500' begins; a currency sign or "
     "code: R 1500 1.50 or R 1500 150?"},
    {"R 1'500 1'50",
     "1:4: warning: the quantity ends where '\\'500' begins; a thousands "
     "separator: write R 1500 1.50 in place of 'R 1\\'500 1\\'50'"},
    // A price that is a fraction on its own.
    {"R 150 3/4",
     "1:8: warning: expected the end of the line after the unit price, found "
     "'/4'; '/' is taken for the line end; a fraction: write 0.75 in place of "
     "'3/4'"},
    // A decimal separator of another script is the point beside any
    // currency sign, and leaves the groups in front to be read whole.
    {"R 150 \xd9\xa2\xd9\xab\xd9\xa5\xd9\xa0\xd9\xa0 \xd8\xaf.\xd8\xa8.",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'\xd9\xa2\xd9\xab\xd9\xa5\xd9\xa0\xd9\xa0' (U+0662); digits of another "
     "script: write R 150 2.500 in place of 'R 150 "
     "\xd9\xa2\xd9\xab\xd9\xa5\xd9\xa0\xd9\xa0 \xd8\xaf.\xd8\xa8.'"},
    {"R 150 \xd9\xa1\xd9\xac\xd9\xa5\xd9\xa0\xd9\xa0\xd9\xab\xd9\xa5",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'\xd9\xa1\xd9\xac\xd9\xa5\xd9\xa0\xd9\xa0\xd9\xab\xd9\xa5' (U+0661); "
     "digits of another script: write 1500.5 in place of "
     "'\xd9\xa1\xd9\xac\xd9\xa5\xd9\xa0\xd9\xa0\xd9\xab\xd9\xa5'"},
    // A fraction in a quantity is a fraction too many, not one to write.
    {"S 1\xc2\xbd",
     "1:4: warning: expected the end of the line after the quantity, found "
     "'\xc2\xbd' (U+00BD); its first byte is taken for the line end; a "
     "quantity is a whole number: give it without a fraction"},
    // A sign between digits taken for a stray leaves no number to read
    // with separators: no 150150, and the comma may part the fields.
    {"- R,150,1\xe2\x82\xac"
     "50; 1. R 150 1.50",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found '-'; two transactions on one line"},
    {"R 30,1\xe2\x82\xac"
     "50",
     "1:5: warning: the quantity ends where ',1\xe2\x82\xac"
     "50' (U+20AC EURO SIGN) begins; the fields are separated by spaces: R 30 "
     "1.50 or R 30 150?"},
    // A multiplier behind a no-break space, or behind digits of another
    // script, is read, not removed: "15 тыс." is no S 15. A currency sign
    // that is a multiplier too ("K": kina, or thousand) is asked about.
    {"S 15\xc2\xa0\xd1\x82\xd1\x8b\xd1\x81.",
     "1:5: warning: expected the end of the line after the quantity, found "
     "'\xc2\xa0\xd1\x82\xd1\x8b\xd1\x81.' (U+00A0); its first byte is taken "
     "for the line end; a multiplier behind the quantity: write 15000"},
    {"S \xd9\xa1\xd9\xa5 \xd8\xa3\xd9\x84\xd9\x81",
     "1:3: error: expected a quantity (a whole number) after 'S', found "
     "'\xd9\xa1\xd9\xa5' (U+0661 ARABIC-INDIC DIGIT ONE); digits of another "
     "script: write 15000 in place of '\xd9\xa1\xd9\xa5 "
     "\xd8\xa3\xd9\x84\xd9\x81'"},
    {"S 15 K",
     "1:6: warning: expected the end of the line after the quantity, found "
     "'K'; it is taken for the line end; a multiplier behind the quantity: "
     "15000 or 15?"},
    // A transaction is written in front of a break only where what it
    // leaves out changes no value: not "P 2" for "Promo 2万s", nor "S 5"
    // where ".10" stands behind it.
    {"Promo 2\xe4\xb8\x87s 150P\t150",
     "1:1: error: expected a discount in percent (a whole number) after 'P', "
     "found 'romo'; two transactions on one line"},
    {"S 5, .10P 100",
     "1:4: warning: expected the end of the line after the quantity, found "
     "','; it is taken for the line end; two transactions on one line"},
    // Words behind a number in words that the data reads only in part may
    // be part of it: no "S 20" for twenty-one in Tamil, and no question
    // between 11 and 1000 for 1500 in Maltese.
    {"S "
     "\xe0\xae\x87\xe0\xae\xb0\xe0\xaf\x81\xe0\xae\xaa\xe0\xae\xa4\xe0\xaf\x81 "
     "\xe0\xae\x92\xe0\xae\xa9\xe0\xaf\x8d\xe0\xae\xb1\xe0\xaf\x81",
     "1:3: error: expected a quantity (a whole number) after 'S', found "
     "'\xe0\xae\x87\xe0\xae\xb0\xe0\xaf\x81\xe0\xae\xaa\xe0\xae\xa4\xe0\xaf\x81"
     "' (U+0B87 TAMIL LETTER I); a number in words: use digits"},
    {"S elf u \xc4\xa7\x61mes mija",
     "1:3: error: expected a quantity (a whole number) after 'S', found 'elf'; "
     "a number in words: use digits"},
    // Words behind a number may name its currency in full, as a locale
    // writes it: a lone point there may group thousands.
    {"R 150 1.234 pesos chilenos",
     "1:13: warning: expected the end of the line after the unit price, found "
     "'pesos'; 'p' is taken for the line end; a note behind the numbers: 1234 "
     "or 1.234?"},
    // A sign that one locale reads as a multiplier and one as a currency
    // is asked about with the value as written first.
    {"R 150 2,50 L",
     "1:8: warning: expected the end of the line after the unit price, found "
     "',50'; ',' is taken for the line end; a multiplier behind the unit "
     "price: 2.50 or 250000?"},
    // An amount below zero as the locales write it: a minus sign or
    // parentheses around the currency sign belong to the number.
    {"R 150 (US$2.50)",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'(US$2.50)'; a currency sign or code: write -2.50 in place of "
     "'(US$2.50)'"},
    {"R 150 -CHF 2,50",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'-CHF', a sign without digits; a currency sign or code: write R 150 "
     "-2.50 in place of 'R 150 -CHF 2,50'"},
    {"R 150 (2,50\xc2\xa0\xe2\x82\xac)",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'(2,50\xc2\xa0\xe2\x82\xac)' (U+00A0 NO-BREAK SPACE); a currency sign or "
     "code: write R 150 -2.50 in place of 'R 150 (2,50\xc2\xa0\xe2\x82\xac)'"},
    // An unseen direction mark between the minus sign and the digits of
    // an amount below zero parts nothing.
    {"R 150 "
     "\xd8\x9c-\xe2\x80\x8f\xd9\xa2\xd9\xab\xd9\xa5\xd9\xa0\xc2\xa0\xd8\xac."
     "\xd9\x85.\xe2\x80\x8f",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'<U+061C>-<U+200F>...' (U+061C); an invisible character: write R 150 "
     "-2.50"},
    // A locale's name for its own currency goes like its sign: it scales
    // nothing.
    {"R 150 2,50 euro",
     "1:8: warning: expected the end of the line after the unit price, found "
     "',50'; ',' is taken for the line end; a decimal comma: write R 150 2.50 "
     "in place of 'R 150 2,50 euro'"},
    // A removal takes no blank that parts two numbers: "remove ' $'" made
    // 50 and 2.50 one price, 502.50.
    {"R 1 50 $2.50",
     "1:8: warning: expected the end of the line after the unit price, found "
     "'$2.50'; '$' is taken for the line end; a currency sign or code"},
    // A point behind an amount as a locale writes it ends a sentence; the
    // lone point in front of it may group thousands.
    {"R 150 $1.234.",
     "1:7: error: expected a unit price (a number) after the quantity, found "
     "'$1.234.'; a currency sign or code: 1234 or 1.234?"},
    // No question where a number that must be whole is left with a point.
    {"R 150,1 234,50 D",
     "1:6: warning: the quantity ends where ',1' begins; a quantity is a whole "
     "number: give it without a fraction"},
    // A dash for no cents with a number behind it may be that number's
    // minus sign: no "R 150 2.50".
    {"R 150,-$ 2.50",
     "1:6: warning: the quantity ends where ',-$' begins; a currency sign or "
     "code"},
};

// A file of the wrong kind, and lines that are no transactions at all.
const HintCase kFileCases[] = {
    {std::string("\xff\xfeR\0 \0", 6),
     "1:1: error: this file is in UTF-16 or UTF-32: save it as UTF-8"},
    {std::string("R\0 \0"
                 "1\0",
                 6),
     "1:1: error: this file is in UTF-16 or UTF-32: save it as UTF-8"},
    {std::string("R\0\0\0 \0\0\0", 8),
     "1:1: error: this file is in UTF-16 or UTF-32: save it as UTF-8"},
    {std::string("PK\x03\x04\x14\0", 6),
     "1:1: error: this is a spreadsheet or other binary file, not text: save "
     "it as plain text"},
    {"\xd0\xcf\x11\xe0\xa1\xb1",
     "1:1: error: this is a spreadsheet or other binary file, not text: save "
     "it as plain text"},
    {"{\"type\": \"R\"}",
     "1:1: error: this is a JSON, XML or HTML file: save the transactions as "
     "plain text, one a line"},
    {"<table>",
     "1:1: error: this is a JSON, XML or HTML file: save the transactions as "
     "plain text, one a line"},
    {"\"Type\",\"Qty\",\"Price\"",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found '\"Type\",\"Qty\",\"Price\"'; a header "
     "row: remove this line"},
    {"Type,Qty,Price",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found 'Type,Qty,Price'; a header row: remove "
     "this line"},
    {"R 1 2\nTotal 3 4",
     "2:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found 'Total'; a totals row: remove this "
     "line"},
    {"R 1 2\n\nS 3",
     "2:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found the end of the line; an empty line: "
     "remove it"},
    {"R 1 2\nEND",
     "2:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found 'END'; to end the transactions, start "
     "a line with a space"},
    {"R 1 2\rS 3\r",
     "1:6: warning: expected the end of the line after the unit price; a file "
     "with CR-only line ends: save it with LF or CR LF line ends"},
    {"# stock\nR 1 2",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found '#'; a comment: remove this line"},
    {"```\nR 1 2",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found '```'; a Markdown code fence: remove "
     "this line"},
    {"\xef\xbb\xbfR 1 2",
     "1:1: error: expected a transaction type ('R', 'S' or 'P') or a space "
     "that ends the transactions, found '<U+FEFF>R' (U+FEFF); a byte-order "
     "mark: save the file without it"},
};

#endif  // WIDGET_STOCK_TESTS_HINT_CASES_H_
