// The readers of the quote service's answers, each over a table of answers: well-formed
// lines, a name with a comma, other line ends, empty and cut answers.
#include <gtest/gtest.h>

#include <functional>

#include "marketdata/QuoteAnswers.h"

using namespace marketdata;

namespace {

// One answer text and the fields splitCsvAnswer must give for it. Quotes stay part of a field.
struct CsvCase {
    const char* answer;
    QStringList fields;
};

}  // namespace

TEST(QuoteAnswers, CsvFieldsAreSplitOutsideQuotes) {
    // Commas and line ends inside double quotes do not split a field. Only the first record
    // counts, and an empty field between two commas is kept. An empty answer, or a bare line end,
    // gives no fields at all.
    const CsvCase cases[] = {
        {"12.5,1.03,\"Apple Inc.\"\r\n", {"12.5", "1.03", "\"Apple Inc.\""}},
        {"1,\"Foo, Inc.\",3\r\n", {"1", "\"Foo, Inc.\"", "3"}},
        {"1,2\n3,4\n", {"1", "2"}},                        // only the first record
        {"1,\"a\r\nb\",2\r\n", {"1", "\"a\r\nb\"", "2"}},  // a line end inside quotes
        {"1,,3", {"1", "", "3"}},
        {"", {}},
        {"\r\n", {}},
    };
    for (const CsvCase& c : cases) {
        const CsvRecord record = splitCsvAnswer(QString::fromUtf8(c.answer));
        EXPECT_EQ(record.fields, c.fields) << c.answer;
    }
    // rest(i) gives the fields from index i to the end, with their commas as they stood. Index 1
    // here yields the quoted field with its inner comma followed by d and e; an index past the
    // last field gives an empty text.
    const CsvRecord record = splitCsvAnswer(QStringLiteral("a,\"b, c\",d,e\r\n"));
    EXPECT_EQ(record.rest(1), "\"b, c\",d,e");
    EXPECT_EQ(record.rest(9), "");
}

TEST(QuoteAnswers, QuickQuote) {
    // The quotes around the change and the percentage are taken off the values.
    const auto quote = readQuickQuote(QStringLiteral("25.80,\"+0.20\",\"+0.78%\"\r\n"));
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->last, "25.80");
    EXPECT_EQ(quote->change, "+0.20");
    EXPECT_EQ(quote->pctChange, "+0.78%");
    // N/A passes as text, here with only a \n line end.
    EXPECT_EQ(readQuickQuote(QStringLiteral("N/A,N/A,\"N/A\"\n"))->pctChange, "N/A");
    // Blanks around a value are no part of it.
    const auto spaced = readQuickQuote(QString::fromUtf8("\t25.80\xC2\xA0, \"+0.20\" ,\" +0.78% \"\r\n"));
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->last, "25.80");
    EXPECT_EQ(spaced->change, "+0.20");
    EXPECT_EQ(spaced->pctChange, "+0.78%");
    // Fewer than three fields, or an empty answer, gives no quote.
    EXPECT_FALSE(readQuickQuote(QStringLiteral("25.80\r\n")));
    EXPECT_FALSE(readQuickQuote(QString()));
}

TEST(QuoteAnswers, RealtimeQuoteKeepsBidAndAskWhenTheNameHasAComma) {
    // The answer has eleven fields, and the tenth, the name, holds a comma inside quotes. Bid and
    // ask must still come from the fifth and sixth fields, so the split may happen only outside
    // quotes.
    const QString answer = QStringLiteral(
        "\"4:00pm\",25.80,+0.20,\"+0.78%\",25.79,25.81,25.60,1234500,\"25.50 - 26.10\","
        "\"Foo, Inc.\",\"&nbsp;+-=+&nbsp;\"\r\n");
    const auto quote = readRealtimeQuote(answer);
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->time, "4:00pm\"");  // the window removes the closing quote
    EXPECT_EQ(quote->last, "25.80");
    EXPECT_EQ(quote->change, "+0.20");
    EXPECT_EQ(quote->pctChange, "+0.78%");
    EXPECT_EQ(quote->bid, "25.79");
    EXPECT_EQ(quote->ask, "25.81");
    EXPECT_EQ(quote->open, "25.60");
    EXPECT_EQ(quote->volume, "1234500");
    EXPECT_EQ(quote->dayRange, "25.50 - 26.10");
    EXPECT_EQ(quote->name, "Foo, Inc.");
    // The last field keeps its surrounding quotes and its entity text exactly as they came.
    EXPECT_EQ(quote->tickerTrend, "\"&nbsp;+-=+&nbsp;\"");
    // Three fields are too few for a realtime quote.
    EXPECT_FALSE(readRealtimeQuote(QStringLiteral("\"4:00pm\",25.80,+0.20\r\n")));
    // The same answer with a right-to-left override in the name is refused as a whole, not just
    // its name.
    QString steered = answer;
    steered.replace(QStringLiteral("Foo, Inc."), QStringLiteral("Apple \u202Eexe.cnI"));
    EXPECT_FALSE(readRealtimeQuote(steered));
}

TEST(QuoteAnswers, RealtimeRow) {
    struct Case {
        const char* answer;
        const char* time;
        const char* last;
        const char* name;
        const char* bid;
        const char* ask;
        const char* change;
    };
    // The first field joins the time and the last price as "time - <b>price</b>", and the reader
    // splits it in two. For example, "4:00pm - <b>25.80</b>" gives time 4:00pm and last 25.80. The
    // change field keeps its " - " between the change and the percentage.
    const Case cases[] = {
        {"\"4:00pm - <b>25.80</b>\",\"Foo Corp\",25.79,25.81,\"N/A - +1.23%\"\r\n", "4:00pm", "25.80", "Foo Corp",
         "25.79", "25.81", "N/A - +1.23%"},
        {"\"Dec 12 - <b>11</b>\",\"Foo, Inc.\",10,14,\"+0.20 - +1.23%\"\n", "Dec 12", "11", "Foo, Inc.", "10", "14",
         "+0.20 - +1.23%"},
        // A reformatted answer's blanks (tabs, non-breaking spaces) around the values are
        // no part of them: what is shown is what they hold.
        {"\"4:00pm - <b> 25.80\xC2\xA0</b>\", \"Foo Corp\" ,\t25.79 ,\xC2\xA0" "25.81,\" N/A - +1.23% \"\r\n", "4:00pm",
         "25.80", "Foo Corp", "25.79", "25.81", "N/A - +1.23%"},
    };
    for (const Case& c : cases) {
        const auto row = readRealtimeRow(QString::fromUtf8(c.answer));
        ASSERT_TRUE(row) << c.answer;
        EXPECT_EQ(row->time, c.time);
        EXPECT_EQ(row->last, c.last);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->bid, c.bid);
        EXPECT_EQ(row->ask, c.ask);
        EXPECT_EQ(row->change, c.change);
    }
    // No realtime price: nothing follows the trade time.
    EXPECT_FALSE(readRealtimeRow(QStringLiteral("\"N/A\",\"Foo\",N/A,N/A,\"N/A - N/A\"\r\n")));
    // A last price without its closing </b> makes the row unreadable.
    EXPECT_FALSE(readRealtimeRow(QStringLiteral("\"4:00pm - <b>25.80\",\"Foo\",1,2,\"x\"\r\n")));
    EXPECT_FALSE(readRealtimeRow(QString()));
    // A name that steers its own showing (right-to-left override, a line separator).
    EXPECT_FALSE(readRealtimeRow(QStringLiteral("\"4:00pm - <b>25.80</b>\",\"Apple \u202Eexe.cnI\",1,2,\"x\"\r\n")));
    // A line separator (U+2028) in the name refuses the row in the same way as the override does.
    EXPECT_FALSE(readRealtimeRow(QStringLiteral("\"4:00pm - <b>25.80</b>\",\"Foo\u2028Bar\",1,2,\"x\"\r\n")));
}

TEST(QuoteAnswers, FundamentalFigures) {
    struct Case {
        const char* answer;
        const char* name;
        const char* capitalisation;
    };
    // The name loses its comma: "Foo, Inc." becomes "Foo Inc.". The fifth field is kept only with
    // a suffix such as B or M; a bare number shows as N/A. Answers are read with \r\n, \n, \r or
    // no line end.
    const Case cases[] = {
        {"12.5,1.03,60.00,2.1B,45.3B,\"Foo, Inc.\"\r\n", "Foo Inc.", "45.3B"},
        {"12.5,1.03,60.00,2.1B,812.5M,\"Bar AG\"\n", "Bar AG", "812.5M"},
        {"12.5,1.03,60.00,2.1B,45300000,\"Bar AG\"\r", "Bar AG", "N/A"},  // a plain number
        {"N/A,N/A,N/A,N/A,N/A,\"Baz\"", "Baz", "N/A"},                    // no line end
    };
    for (const Case& c : cases) {
        const auto figures = readFundamentalFigures(QString::fromUtf8(c.answer));
        ASSERT_TRUE(figures) << c.answer;
        EXPECT_EQ(figures->name, c.name) << c.answer;
        EXPECT_EQ(figures->capitalisation, c.capitalisation) << c.answer;
    }
    // The first four fields go in order to kgv, eps, target and ebitda.
    const auto figures = readFundamentalFigures(QStringLiteral("12.5,1.03,60.00,2.1B,45.3B,\"Foo\"\r\n"));
    EXPECT_EQ(figures->kgv, "12.5");
    EXPECT_EQ(figures->eps, "1.03");
    EXPECT_EQ(figures->target, "60.00");
    EXPECT_EQ(figures->ebitda, "2.1B");
    // An HTML error page, or an empty answer, gives no figures.
    EXPECT_FALSE(readFundamentalFigures(QStringLiteral("<html>Service unavailable</html>")));
    EXPECT_FALSE(readFundamentalFigures(QString()));
}

TEST(QuoteAnswers, KeyFiguresPassTheVolumeOverAndKeepTheName) {
    // Key figures have seven fields. The sixth is a volume, which is passed over, and unlike
    // readFundamentalFigures the name keeps its comma.
    const auto figures = readKeyFigures(QStringLiteral("12.5,1.03,60.00,2.1B,45.3B,5123000,\"Foo, Inc.\"\r\n"));
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->pe, "12.5");
    EXPECT_EQ(figures->eps, "1.03");
    EXPECT_EQ(figures->target, "60.00");
    EXPECT_EQ(figures->ebitda, "2.1B");
    EXPECT_EQ(figures->capitalisation, "45.3B");
    EXPECT_EQ(figures->name, "Foo, Inc.");  // neither the comma rule nor the N/A rule
    // Without the volume there are six fields, which is too few for key figures.
    EXPECT_FALSE(readKeyFigures(QStringLiteral("12.5,1.03,60.00,2.1B,45.3B,\"Foo\"\r\n")));
    // Blanks around the figures (a tab, a non-breaking space) are no part of them.
    const auto spaced =
        readKeyFigures(QString::fromUtf8("\t12.5, 1.03 ,60.00\xC2\xA0,2.1B ,45.3B,5123000, \"Foo, Inc.\" \r\n"));
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->pe, "12.5");
    EXPECT_EQ(spaced->eps, "1.03");
    EXPECT_EQ(spaced->target, "60.00");
    EXPECT_EQ(spaced->ebitda, "2.1B");
    EXPECT_EQ(spaced->name, "Foo, Inc.");
}

// Key figures are stored and shown as they come: an answer whose numbers are no numbers
// or whose name is no sane text is no answer at all.
TEST(QuoteAnswers, GarbageIsNoKeyFigures) {
    // A quoted name of 12 × 1024 = 12288 characters, which must be refused for its length.
    const QString bigName = u'"' + QString(12 * 1024, u'X') + u'"';
    // A good answer with negative figures. Signs alone must not cause a refusal, so each refusal
    // below comes from its own garbage.
    const QString goodFundamentals = QStringLiteral("12.5,-1.03,60.00,-2.1B,45.3B,\"Foo\"\r\n");
    ASSERT_TRUE(readFundamentalFigures(goodFundamentals));
    // N/A, an exponent, a plus sign and the K and T suffixes are all accepted.
    ASSERT_TRUE(readFundamentalFigures(QStringLiteral("N/A,1e2,+3,812K,1.2T,\"Foo\"\r\n")));
    const QString garbage[] = {
        QStringLiteral("12.5,1.03,60.00,2.1B,45.3B,") + bigName,               // a 12 KB name
        QStringLiteral("1") + QChar(0) + QStringLiteral("2,1.03,60,2.1B,45.3B,\"Foo\""),  // NUL in the P/E
        QStringLiteral("\x07\x1b[2J,1.03,60,2.1B,45.3B,\"Foo\""),                 // control bytes
        QStringLiteral("12.5,1.03,60,2.1B,45.3B,\"Foo\x01" "Bar\""),                   // in the name
        QStringLiteral("12.5,1.03,60,2.1B,45.3B,\"Apple \u202Eexe.cnI\""),             // right-to-left override
        QStringLiteral("12.5,1.03,60,2.1B,45.3B,\"Foo\u2028Bar\""),                   // a line separator
        QStringLiteral("12.5,1.03,60,2.1B,45.3B,\"Foo\u200DBar\""),                   // a zero-width joiner
        QStringLiteral("12.5,1.03,\"60\n00\",2.1B,45.3B,\"Foo\""),                  // a line end
        QStringLiteral("<html>,<body>,oops,2.1B,45.3B,\"Foo\""),
        QStringLiteral("12.5,abc,60,2.1B,45.3B,\"Foo\""),
        QStringLiteral("12.5,1.03,60,2.1X,45.3B,\"Foo\""),                        // no known suffix
        QStringLiteral("12.5B,1.03,60,2.1B,45.3B,\"Foo\""),                       // a P/E has none
        QStringLiteral("12.5,1.03,60,B,45.3B,\"Foo\""),
        QStringLiteral("12.5,,60,2.1B,45.3B,\"Foo\""),
        QString(40, u'1') + QStringLiteral(",1,60,2.1B,45.3B,\"Foo\""),          // a number of 40 digits
        QStringLiteral("NA,1.03,60,2.1B,45.3B,\"Foo\""),
    };
    for (const QString& answer : garbage) {
        EXPECT_FALSE(readFundamentalFigures(answer)) << answer.left(60).toStdString();
        QString keyAnswer = answer;
        // A volume is inserted before the first comma that is followed by a quote, which makes
        // seven fields. Each garbage answer is therefore also checked as key figures. For most
        // entries that comma opens the name; for the quoted "60\n00" it is the comma before the
        // third field.
        keyAnswer.insert(answer.indexOf(QStringLiteral(",\"")), QStringLiteral(",5123000"));
        EXPECT_FALSE(readKeyFigures(keyAnswer)) << keyAnswer.left(60).toStdString();
    }
    // N/A is accepted as the volume; a volume with a letter O in place of a zero is not.
    EXPECT_TRUE(readKeyFigures(QStringLiteral("12.5,1.03,60.00,2.1B,45.3B,N/A,\"Foo\"\r\n")));
    EXPECT_FALSE(readKeyFigures(QStringLiteral("12.5,1.03,60.00,2.1B,45.3B,5O0,\"Foo\"\r\n")));  // the volume
    // A name of exactly kMaxQuoteTextLength characters is still read, so that length is within the
    // limit.
    EXPECT_TRUE(readFundamentalFigures(QStringLiteral("1,2,3,4B,5B,\"") + QString(kMaxQuoteTextLength, u'N') + u'"'));
}

TEST(QuoteAnswers, Industry) {
    // The industry is the text of the link in the cell after "Industry:". Each case puts its own
    // text at %1.
    const QString link = QStringLiteral("<td>Industry:</td><td><a href=\"http://biz.example/ic/812.html\">%1</a></td>");
    EXPECT_EQ(readIndustry(link.arg("Semiconductor - Broad Line")), "Semiconductor - Broad Line");
    // Entities such as &amp; are turned into their characters.
    EXPECT_EQ(readIndustry(link.arg("Oil &amp; Gas Drilling &amp; Exploration")), "Oil & Gas Drilling & Exploration");
    EXPECT_EQ(readIndustry(link.arg("Tools, Hardware, Accessories")), "Tools, Hardware, Accessories");
    // Markup inside the link text is dropped, leaving only N/A.
    EXPECT_EQ(readIndustry(link.arg("<span>N/A</span>")), "N/A");
    // One character over kMaxQuoteTextLength refuses the industry, and so does a tab.
    EXPECT_FALSE(readIndustry(link.arg(QString(kMaxQuoteTextLength + 1, u'I'))));
    EXPECT_FALSE(readIndustry(link.arg(QStringLiteral("Oil\tGas"))));
    // A page without an Industry cell, or an Industry cell without a link, gives no value.
    EXPECT_FALSE(readIndustry(QStringLiteral("<td>Sector:</td><td>Technology</td>")));
    EXPECT_FALSE(readIndustry(QStringLiteral("<td>Industry:</td><td>no link</td>")));
    EXPECT_FALSE(readIndustry(QString()));
}

TEST(QuoteAnswers, BusinessSummary) {
    const QString page = QStringLiteral("<th><span>Business Summary</span></th></tr>%1");
    // The heading is found without regard to case; the summary is the next cell.
    EXPECT_EQ(readBusinessSummary(QStringLiteral("<b>>BUSINESS SUMMARY<</b><tr><td>Makes chips.</td></tr>")),
              "Makes chips.");
    EXPECT_EQ(readBusinessSummary(QStringLiteral("<span>Business Summary</span><tr><td>Makes chips.</td></tr>")),
              "Makes chips.");
    // A summary cell that holds markup gives N/A. A cell that is never closed gives no value at
    // all.
    EXPECT_EQ(readBusinessSummary(page.arg("<tr><td><p>marked up</p></td></tr>")), "N/A");
    EXPECT_FALSE(readBusinessSummary(page.arg("<tr><td>never closed")));
    EXPECT_FALSE(readBusinessSummary(QStringLiteral("<html>no summary</html>")));
}

TEST(QuoteAnswers, LookupHit) {
    // Of two result rows only the first counts. Its symbol is the link text and its name is the
    // next cell.
    const auto hit =
        readLookupHit(QStringLiteral("<tr><td><a href=\"/q?s=SAP.DE\">SAP.DE</a></td><td>SAP SE</td><td>GER</td></tr>"
                                     "<tr><td><a href=\"/q?s=SAP\">SAP</a></td><td>SAP ADR</td><td>NYQ</td></tr>"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->symbol, "SAP.DE");
    EXPECT_EQ(hit->name, "SAP SE");
    // A link text with markup still gives a hit, but with an empty symbol.
    const auto markup = readLookupHit(QStringLiteral("<td><a href=\"/q?s=X\"><b>X</b></a></td><td>Name</td><td>"));
    ASSERT_TRUE(markup);
    EXPECT_EQ(markup->symbol, "");
    // A name with a right-to-left override keeps the hit and its symbol but empties the name.
    const auto steered =
        readLookupHit(QStringLiteral("<td><a href=\"/q?s=AAPL\">AAPL</a></td><td>Apple \u202Eexe.cnI</td><td>"));
    ASSERT_TRUE(steered);
    EXPECT_EQ(steered->symbol, "AAPL");
    EXPECT_EQ(steered->name, "");
    EXPECT_FALSE(readLookupHit(QStringLiteral("<html>No results</html>")));
    // A fragment that lacks the <td> before the link and the </td> after the name gives no hit.
    EXPECT_FALSE(readLookupHit(QStringLiteral("<a href=\"/q?s=X\">X</a></td><td>Name")));
}

// A name refused for the characters it holds is told apart from an answer that cannot be
// read at all, so the requester can say that the answer was refused.
TEST(QuoteAnswers, ANameRefusedForItsCharactersIsToldApartFromAnUnreadableAnswer) {
    const QString steered = QStringLiteral("Apple \u202Eexe.cnI");
    // Each case wraps one reader so the same names can be fed to all four readers. read returns
    // whether a value came, and refused receives whether the name alone was refused.
    struct Case {
        const char* what;
        std::function<bool(const QString& name, bool* refused)> read;  // read: the answer gave a value
    };
    const Case cases[] = {
        {"realtime quote",
         [](const QString& name, bool* refused) {
             return readRealtimeQuote(
                        "\"4:00pm\",25.80,+0.20,\"+0.78%\",25.79,25.81,25.60,1234500,\"25.50 - 26.10\",\"" + name +
                            "\",\"&nbsp;+-=+&nbsp;\"\r\n",
                        refused)
                 .has_value();
         }},
        {"realtime row",
         [](const QString& name, bool* refused) {
             return readRealtimeRow("\"4:00pm - <b>25.80</b>\",\"" + name + "\",25.79,25.81,\"N/A - +1.23%\"\r\n",
                                    refused)
                 .has_value();
         }},
        {"key figures",
         [](const QString& name, bool* refused) {
             return readKeyFigures("12.5,1.03,60.00,2.1B,45.3B,5123000,\"" + name + "\"\r\n", refused).has_value();
         }},
        {"lookup hit",
         [](const QString& name, bool* refused) {
             // The lookup reader has no refused parameter, so here refusal is taken from
             // nameRefused. A hit with an empty name counts as no value, which matches the other
             // readers.
             const auto hit = readLookupHit("<td><a href=\"/q?s=AAPL\">AAPL</a></td><td>" + name + "</td><td>");
             *refused = hit && hit->nameRefused;
             return hit && !hit->name.isEmpty();
         }},
    };
    for (const Case& c : cases) {
        bool refused = false;
        EXPECT_TRUE(c.read(QStringLiteral("Apple Inc."), &refused)) << c.what;
        EXPECT_FALSE(refused) << c.what;
        EXPECT_FALSE(c.read(steered, &refused)) << c.what;
        EXPECT_TRUE(refused) << c.what;
        // The steered call left refused true, so it is reset before the next call. The line
        // separator must then set it again by itself.
        refused = false;
        EXPECT_FALSE(c.read(QStringLiteral("Foo\u2028Bar"), &refused)) << c.what;
        EXPECT_TRUE(refused) << c.what;
    }
    // An answer that cannot be read for another reason is no refused name.
    bool refused = false;
    // Each answer fails for a reason other than its name: no realtime price, a figure that is no
    // number, or too few fields. refused must stay false through all three calls.
    EXPECT_FALSE(readRealtimeRow(QStringLiteral("\"N/A\",\"Foo\",N/A,N/A,\"N/A - N/A\"\r\n"), &refused));
    EXPECT_FALSE(readKeyFigures(QStringLiteral("12.5,abc,60,2.1B,45.3B,5123000,\"Foo\""), &refused));
    EXPECT_FALSE(readRealtimeQuote(QStringLiteral("\"4:00pm\",25.80,+0.20\r\n"), &refused));
    EXPECT_FALSE(refused);
}
