// Tests of the fixed-capacity strings: stream slots, text operations, views, copies and item sorting.
#include "ncl/Cstr.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// Pins down the behaviour of fixed-capacity strings, where a text, its length and a read and write
// cursor share one buffer that may be owned, borrowed or read-only. The tests put a string into a
// known state, often through withCursor, run one operation and compare text and cursor. After many
// writes expectInvariants confirms that the terminator still fits and the cursor lies within the
// text. Input that does not fit is cut, and out-of-range positions are limited or ignored, so the
// expected values spell out those edges.
std::string textOf(const Cstrref& s)
{
    // Passing the length keeps this right for views that have no terminator.
    return std::string(s.getText(), static_cast<size_t>(s.getLength()));
}

// Every writer must keep the text terminated inside the buffer and the cursor within the text.
void expectInvariants(const Cstrref& s)
{
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_GE(s.getCursor(), 0);
    ASSERT_LE(s.getCursor(), s.getLength());
    // One byte of the capacity is reserved for the terminator, so a Cstr<16> holds at most 15
    // characters.
    ASSERT_LE(s.getLength(), s.getCapacity() - 1);
    ASSERT_EQ(s.getText()[s.getLength()], 0);
}

Cstr<16> withCursor(const char* text, int cursor)
{
    Cstr<16> s;
    s.assign(text);
    s.seek(cursor);
    return s;
}
} // namespace

TEST(CstrrefTest, AssignCutsAtCapacityAndAppendToFullStringChangesNothing)
{
    Cstr<4> s;
    s.assign("12345");
    EXPECT_EQ(textOf(s), "123");
    EXPECT_EQ(s.getCursor(), 3);
    s.append("x");
    s.appendChar('y');
    s.prepend("z");
    s.prependChar('w');
    s.insert("v", 1);
    s.insertChar('u', 1);
    // Position 3 is where the terminator of the full string sits, so it must not be overwritten.
    s.setCharAt(3, 'q');
    EXPECT_EQ(textOf(s), "123");
    expectInvariants(s);

    s.assign("abcdef", 2);
    EXPECT_EQ(textOf(s), "ab");
    // A count of 0 appends nothing; leaving the count out takes the whole text, of which only "c"
    // still fits below.
    s.append("cdef", 0);
    EXPECT_EQ(textOf(s), "ab");
    s.append("cdef");
    EXPECT_EQ(textOf(s), "abc");
    s.assign(nullptr);
    EXPECT_EQ(textOf(s), "");
    s.append(nullptr);
    EXPECT_EQ(textOf(s), "");
}

TEST(CstrrefTest, PutInTheMiddleCutsOffTheRest)
{
    Cstr<8> s;
    s.assign("abcdef");
    s.seek(2);
    // A put overwrites at the cursor and ends the text right behind it, so "def" is lost along
    // with the "c".
    s.put('X');
    EXPECT_EQ(textOf(s), "abX");
    EXPECT_EQ(s.getCursor(), 3);

    s.seek(3);
    // Four places are left behind "abX", so 0 to 3 go in and the other six characters are dropped.
    for (char c : std::string("0123456789"))
        s.put(c);
    EXPECT_EQ(textOf(s), "abX0123");
    expectInvariants(s);
}

TEST(CstrrefTest, WriteLeavesWhatPutByPutLeaves)
{
    // Texts from elsewhere and from the string's own buffer, behind, at and ahead of the cursor, with and without
    // room for all of them: the whole buffer must end as put by put leaves it.
    const char* const elsewhere = "0123456789ABCDEF";
    for (int cursor = 0; cursor <= 6; ++cursor)
        for (int from = -1; from < 16; ++from)
            for (int len = 0; len <= (from < 0 ? 16 : 16 - from); ++len)
            {
                auto written = withCursor("abcdef", cursor);
                auto put = withCursor("abcdef", cursor);
                written.write(from < 0 ? elsewhere : written.getText() + from, len);
                // When the source lies in the string's own buffer, later puts read what earlier
                // ones wrote. With cursor 2, from 1 and length 3 the result is "abbbb", where a
                // plain overlapping move would give "abbcd".
                const char* source = from < 0 ? elsewhere : put.getText() + from;
                for (int i = 0; i < len; ++i)
                    put.put(source[i]);
                const auto context = "cursor " + std::to_string(cursor) + ", from " + std::to_string(from) +
                                     ", length " + std::to_string(len);
                // Comparing all 16 bytes also covers what remains behind the terminator, which the
                // text alone would not reveal.
                EXPECT_EQ(std::string(written.getText(), 16), std::string(put.getText(), 16)) << context;
                EXPECT_EQ(written.getLength(), put.getLength()) << context;
                EXPECT_EQ(written.getCursor(), put.getCursor()) << context;
                expectInvariants(written);
            }

    Cstrref readOnly("fixed");
    readOnly.write("xyz", 3);
    EXPECT_EQ(textOf(readOnly), "fixed");
}

TEST(CstrrefTest, GetPeekAtEndAndReadChar)
{
    Cstrref view("ab");
    char c = '?';
    EXPECT_TRUE(view.peek(c));
    EXPECT_EQ(c, 'a');
    EXPECT_TRUE(view.get(c));
    EXPECT_EQ(view.readChar(), 'b');
    EXPECT_TRUE(view.atEnd());
    // Resetting the variable shows that a failed get or peek leaves it untouched.
    c = '?';
    EXPECT_FALSE(view.get(c));
    EXPECT_FALSE(view.peek(c));
    EXPECT_EQ(c, '?');
    // At the end readChar returns 0, so only atEnd or the result of get tells the end from a zero
    // character.
    EXPECT_EQ(view.readChar(), 0);
    view.seek(99);
    EXPECT_EQ(view.getCursor(), 2);
    view.seek(-3);
    EXPECT_EQ(view.getCursor(), 0);
}

TEST(CstrrefTest, RemoveMovesTheCursorWithTheText)
{
    struct Case
    {
        const char* text;
        int cursor, pos, count;
        const char* expected;
        int expectedCursor;
    };
    // A negative count removes characters before pos. Positions are limited to the text first: pos
    // 9 becomes 6, where nothing is left to remove, and pos -4 becomes 0. The last row uses the
    // smallest int, whose negation would overflow; it removes everything before the end.
    const Case cases[] = {
        {"abcdef", 4, 2, -5, "cdef", 2}, // before pos, k limited by pos; cursor behind pos moves back
        {"abcdef", 1, 2, -5, "cdef", 0}, // cursor inside the removed part goes to its start
        {"abcdef", 5, 1, 2, "adef", 3},  // cursor behind the removed part
        {"abcdef", 2, 1, 2, "adef", 1},  // cursor inside goes to pos
        {"abcdef", 1, 1, 2, "adef", 1},  // cursor at pos stays
        {"abcdef", 6, 4, 99, "abcd", 4}, // count limited by the end
        {"abcdef", 3, 9, 1, "abcdef", 3}, {"abcdef", 3, -4, 2, "cdef", 1},
        {"abcdef", 3, 2, 0, "abcdef", 3}, {"abcdef", 6, 6, -2147483647 - 1, "", 0},
    };
    for (const auto& c : cases)
    {
        auto s = withCursor(c.text, c.cursor);
        s.remove(c.pos, c.count);
        EXPECT_EQ(textOf(s), c.expected) << c.text << " " << c.pos << " " << c.count;
        EXPECT_EQ(s.getCursor(), c.expectedCursor) << c.text << " " << c.pos << " " << c.count;
        expectInvariants(s);
    }
}

TEST(CstrrefTest, CutTruncateAndTrim)
{
    auto s = withCursor("abcdef", 4);
    // A positive count cuts from the front and a negative one from the back. The cursor moves from
    // 4 to 2 with its character, and then back to 1 when the text gets shorter than that.
    s.cut(2);
    EXPECT_EQ(textOf(s), "cdef");
    EXPECT_EQ(s.getCursor(), 2);
    s.cut(-3);
    EXPECT_EQ(textOf(s), "c");
    EXPECT_EQ(s.getCursor(), 1);
    s.cut(-5);
    EXPECT_EQ(textOf(s), "");

    s = withCursor("abcdef", 5);
    s.truncate(9);
    EXPECT_EQ(textOf(s), "abcdef");
    s.truncate(3);
    EXPECT_EQ(textOf(s), "abc");
    EXPECT_EQ(s.getCursor(), 3);
    s.truncate(-1);
    EXPECT_EQ(textOf(s), "");

    s = withCursor("  ab  ", 1);
    s.trim(' ');
    EXPECT_EQ(textOf(s), "ab");
    EXPECT_EQ(s.getCursor(), 0);
    s = withCursor("xxabxx", 5);
    // Two characters go from the front, which takes the cursor from 5 to 3, and the shorter text
    // then limits it to 2.
    s.trim('x');
    EXPECT_EQ(textOf(s), "ab");
    EXPECT_EQ(s.getCursor(), 2);
    s = withCursor("xxxx", 2);
    s.trim('x');
    EXPECT_EQ(textOf(s), "");
    expectInvariants(s);
}

TEST(CstrrefTest, InsertPrependAndSetCharAt)
{
    auto s = withCursor("ab", 0);
    // Writing behind the end fills the gap with blanks, here at positions 2 to 4.
    s.setCharAt(5, 'x');
    EXPECT_EQ(textOf(s), "ab   x");
    s.setCharAt(0, 'A');
    EXPECT_EQ(textOf(s), "Ab   x");
    s.setCharAt(15, 'y'); // beyond capacity - 1
    s.setCharAt(-1, 'y');
    EXPECT_EQ(textOf(s), "Ab   x");

    s = withCursor("abcd", 2);
    // Inserting a character at the cursor pushes the cursor along, while inserting behind it, as
    // with 'Y', leaves it alone.
    s.insertChar('X', 2);
    EXPECT_EQ(textOf(s), "abXcd");
    EXPECT_EQ(s.getCursor(), 3);
    s.insertChar('Y', 4);
    EXPECT_EQ(s.getCursor(), 3);
    s.insertChar('Z', 99);
    EXPECT_EQ(textOf(s), "abXcYdZ");
    // The negative position counts as 0. Seven of the 15 places are taken, so the inserted text is
    // cut to eight characters and the old text is kept whole. Unlike insertChar, insert does not
    // move the cursor.
    s.insert("123456789", -4);
    EXPECT_EQ(textOf(s), "12345678abXcYdZ");
    EXPECT_EQ(s.getCursor(), 3);
    expectInvariants(s);

    s = withCursor("cd", 1);
    s.prepend("ab");
    s.prependChar('_');
    EXPECT_EQ(textOf(s), "_abcd");
    // Prepending does not shift the cursor either: it stays at 1 and now stands on a different
    // character.
    EXPECT_EQ(s.getCursor(), 1);

    // Text taken from the string itself stays intact while the string moves.
    s = withCursor("abc", 0);
    // The source "bc" lies in the part that has to move to make room, so it must be preserved
    // before the move.
    s.insert(s.getText() + 1, 1);
    EXPECT_EQ(textOf(s), "abcbc");
    s.append(s.getText());
    EXPECT_EQ(textOf(s), "abcbcabcbc");
    s.assign(s.getText() + 5);
    EXPECT_EQ(textOf(s), "abcbc");
}

TEST(CstrrefTest, SearchesAndComparisons)
{
    auto s = withCursor("Hello, World", 7);
    EXPECT_EQ(s.indexOf('o'), 4);
    EXPECT_EQ(s.indexOf('o', 5), 8);
    EXPECT_EQ(s.indexOf('o', 12), -1);
    EXPECT_EQ(s.indexOf('H', -5), 0);
    EXPECT_EQ(s.lastIndexOf('o', 7), 4);
    EXPECT_EQ(s.lastIndexOf('o'), 8);
    EXPECT_EQ(s.lastIndexOf('o', 99), 8);
    // A negative start is returned unchanged, so callers must test for a result below 0 rather
    // than for -1.
    EXPECT_EQ(s.lastIndexOf('o', -3), -3);
    EXPECT_EQ(s.lastIndexOf('z', 5), -1);

    EXPECT_EQ(s.find("World"), 7);
    EXPECT_EQ(s.find("world"), -1);
    EXPECT_EQ(s.find("world", -1, true), 7);
    // The second argument limits how many characters of the pattern count: 1 looks for "W" alone,
    // and 0 finds nothing.
    EXPECT_EQ(s.find("Wxyz", 1), 7);
    EXPECT_EQ(s.find("W", 0), -1);
    EXPECT_EQ(s.find("Hello, World and more"), -1);

    EXPECT_TRUE(s.equals("Hello, World"));
    EXPECT_FALSE(s.equals("Hello, Worl"));
    EXPECT_FALSE(s.equals("Hello, World!"));
    EXPECT_TRUE(s.equals("HELLO, WORLD", true));
    // With the last argument false the comparison starts at the cursor, which stands on the "W" at
    // 7.
    EXPECT_TRUE(s.equals("World", false, false));
    EXPECT_TRUE(s.startsWith("Hell"));
    EXPECT_TRUE(s.startsWith("hELL", true));
    EXPECT_FALSE(s.startsWith("Hello, World!"));
    EXPECT_TRUE(s.endsWith("ld"));
    EXPECT_TRUE(s.endsWith("LD", true));
    EXPECT_FALSE(s.endsWith("xHello, World"));
    EXPECT_TRUE(s.startsWithChar('H'));
    EXPECT_TRUE(s.endsWithChar('d'));
    Cstr<4> empty;
    // The terminator of an empty string does not count as its first or last character.
    EXPECT_FALSE(empty.startsWithChar(0));
    EXPECT_FALSE(empty.endsWithChar(0));

    // Case folding touches only ASCII letters.
    s.assign("aZ\xe9-1");
    s.toUpper();
    EXPECT_EQ(textOf(s), "AZ\xe9-1");
    s.toLower();
    EXPECT_EQ(textOf(s), "az\xe9-1");
    // These two characters differ by 0x20, just like the two cases of a letter, so folding by that
    // bit alone would wrongly match them.
    EXPECT_FALSE(Cstrref("[").equals("{", true));
}

TEST(CstrrefTest, ConstructorsAndViews)
{
    char buffer[8] = "abc";
    Cstrref keep(buffer, 8, false);
    EXPECT_EQ(keep.getLength(), 3);
    Cstrref cleared(buffer, 8, true);
    EXPECT_EQ(cleared.getLength(), 0);
    EXPECT_EQ(buffer[0], 0);

    char unterminated[4] = {'w', 'x', 'y', 'z'};
    Cstrref cutView(unterminated, 4, false);
    // None of the four bytes is a zero, so the last one gives way to the terminator.
    EXPECT_EQ(textOf(cutView), "wxy");
    expectInvariants(cutView);

    char writable[] = "hello";
    Cstrref over(writable);
    EXPECT_EQ(over.getCapacity(), 6);
    over.toUpper();
    EXPECT_STREQ(writable, "HELLO");
    // The array has room for exactly five characters and the terminator, so the append is dropped.
    over.append("!");
    EXPECT_STREQ(writable, "HELLO");

    // A view with an explicit length reads only that far and needs no terminator.
    const char text[] = {'a', 'b', 'c'};
    Cstrref view(text, 3);
    EXPECT_EQ(view.getLength(), 3);
    EXPECT_TRUE(view.equals("abc"));
    EXPECT_TRUE(view.endsWith("bc"));
    Cstrref shortView("ab\0cd", 5);
    // A zero inside the given length ends the view early, at 2 instead of 5.
    EXPECT_EQ(shortView.getLength(), 2);

    // Views on constant text are never written.
    Cstrref constant("abc");
    constant.put('x');
    constant.append("x");
    constant.clear();
    constant.toLower();
    constant.sortItems(',');
    EXPECT_TRUE(constant.isReadOnly());
    EXPECT_TRUE(constant.equals("abc"));

    Cstrref none(static_cast<const char*>(nullptr));
    EXPECT_TRUE(none.atEnd());
    EXPECT_EQ(none.getLength(), 0);
    // With capacity 0 there is no room even for a terminator, so nothing may be written to the
    // buffer.
    Cstrref zero(buffer, 0, true);
    zero.put('x');
    zero.assign("abc");
    EXPECT_EQ(zero.getLength(), 0);
}

TEST(CstrrefTest, CopiesOwnTheirBuffer)
{
    Cstr<8> a;
    a.assign("abc");
    a.seek(1);
    Cstr<8> b(a);
    // Copies must not share a buffer, or the append below would also change the original.
    EXPECT_NE(b.getText(), a.getText());
    EXPECT_EQ(textOf(b), "abc");
    EXPECT_EQ(b.getCursor(), 1);
    b.append("d");
    EXPECT_EQ(textOf(a), "abc");

    Cstr<8> c;
    c = b;
    EXPECT_NE(c.getText(), b.getText());
    c.assign("xyz");
    EXPECT_EQ(textOf(b), "abcd");
    c = c;
    EXPECT_EQ(textOf(c), "xyz");

    Cstr<8> cleared;
    cleared.assign("1234567");
    cleared.clear();
    // The whole buffer has to be zero after clear, not just its first byte.
    for (int i = 0; i < cleared.getCapacity(); ++i)
        EXPECT_EQ(cleared.getText()[i], 0);
}

TEST(CstrrefTest, SortItems)
{
    struct Case
    {
        const char* text;
        char separator;
        const char* expected;
    };
    // Runs of digits compare by value, so 9 comes before 10 and "#D2" before "#D10". Items with
    // equal numbers keep their order, as "007" and "7" do, and empty items move to the front. The
    // twenty-digit number exceeds 64 bits and must still sort behind 1.
    const Case cases[] = {
        {"10,9,1", ',', "1,9,10"},
        {"b,a,", ',', ",a,b"},
        {"", ',', ""},
        {",", ',', ","},
        {"c,b,a", ',', "a,b,c"},
        {"ab,a", ',', "a,ab"},
        {"#D10,#D2,#M1", ',', "#D2,#D10,#M1"},
        {"x2y,x10y,x2a", ',', "x2y,x2a,x10y"}, // equal numbers end the comparison: in order
        {"007,7,06", ',', "06,007,7"},
        {"99999999999999999999,1", ',', "1,99999999999999999999"},
        {"b a c", ' ', "a b c"},
        {"a,,b,", ',', ",,a,b"},
    };
    for (const auto& c : cases)
    {
        Cstr<64> s;
        s.assign(c.text);
        s.sortItems(c.separator);
        EXPECT_EQ(textOf(s), c.expected) << c.text;
        expectInvariants(s);
    }
}

TEST(CstrrefTest, SortItemsCarriesTheCursorAlong)
{
    // "b,a": the separator moves behind "a" and then "b" moves behind it; a cursor on "a" follows "a" to the front.
    auto s = withCursor("b,a", 2);
    s.sortItems(',');
    EXPECT_EQ(textOf(s), "a,b");
    EXPECT_EQ(s.getCursor(), 0);

    s = withCursor("b,a", 3);
    s.sortItems(',');
    // A cursor at the end of the text stays there, since sorting does not change the length.
    EXPECT_EQ(s.getCursor(), 3);

    // A removed character takes a cursor on it only as far as the removal point.
    s = withCursor("bb,a", 0);
    s.sortItems(',');
    EXPECT_EQ(textOf(s), "a,bb");
    EXPECT_EQ(s.getCursor(), 0);
}

TEST(CstrrefTest, SortItemsWithADigitSeparatorEnds)
{
    Cstr<64> s;
    s.assign("515051505150");
    // Here the separator is itself a digit and could be read as part of a number. The test demands
    // that sorting ends and keeps all 12 characters, without fixing the resulting order.
    s.sortItems('5');
    expectInvariants(s);
    EXPECT_EQ(s.getLength(), 12);
}
