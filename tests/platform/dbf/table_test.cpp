// Tables and memos: every field type through our own reader and through dbfread, memo space
// reuse, files written by Perl's XBase, and filters, deleted records, relations, PACK and ZAP.
#include "dbf_fixture.h"
#include "platform/xbase/error.h"

namespace dbftest {
namespace {

using Table = DbfFixture;

// The order of the fields matters: dbfread prints the values in this order, and the expected lines
// follow it.
Array allTypes(DbfFixture& f) {
    return f.structure({{"NOMBRE", "C", 12, 0},
                        {"IMPORTE", "N", 10, 2},
                        {"FACTOR", "F", 8, 3},
                        {"FECHA", "D", 8, 0},
                        {"ACTIVO", "L", 1, 0},
                        {"NOTAS", "M", 10, 0},
                        {"CANTIDAD", "I", 4, 0},
                        {"MEDIDA", "B", 8, 2},
                        {"PRECIO", "Y", 8, 4},
                        {"MOMENTO", "T", 8, 0}});
}

TEST_F(Table, AllTypesRoundTripAndDbfreadAgrees) {
    call("DBCREATE", {Value(path("tipos.dbf")), allTypes(*this)});
    use("tipos.dbf");
    // The first row has ordinary values with accented letters and a line break in the memo, the
    // second has blanks, an empty date and the largest 32-bit integer. The name literal is split
    // after \xF1 because a hex escape would take in the "a" that follows; "n" is not a hex digit,
    // so \xED needs no split.
    struct Row {
        const char* name;
        double amount;
        Date date;
        bool active;
        const char* notes;
        long long qty;
    } rows[] = {{"Pe\xF1"
                 "a",
                 1234.5, Date::fromYmd(2024, 2, 29), true, "l\xEDnea uno\r\nl\xEDnea dos", -7},
                {"", -0.25, Date{}, false, "", 2147483647}};
    for (const Row& r : rows) {
        ASSERT_TRUE(call("DBAPPEND").logical());
        put("NOMBRE", Text(r.name));
        put("IMPORTE", Value::number(r.amount, 10, 2));
        // FACTOR keeps three decimals, so 1.2345 is stored as 1.235 and -0.00025 as zero. It is
        // checked in the dbfread output below and not in the loop that reads the rows back.
        put("FACTOR", Value::number(r.amount / 1000, 8, 3));
        put("FECHA", r.date);
        put("ACTIVO", r.active);
        put("NOTAS", Text(r.notes));
        put("CANTIDAD", r.qty);
        put("MEDIDA", r.amount * 2);
        put("PRECIO", r.amount);
        // A date goes into a date-and-time field; it counts as midnight of that day, as dbfread
        // shows.
        put("MOMENTO", r.date);
    }
    call("DBCLOSEAREA");

    // Opening the table again makes the values come from the files and not from what the first
    // area still had in memory.
    use("tipos.dbf");
    EXPECT_EQ(call("RECCOUNT").integer(), 2);
    EXPECT_EQ(call("FCOUNT").integer(), 10);
    for (const Row& r : rows) {
        // Character fields come back padded to their width, so the expected name is filled with
        // blanks up to 12.
        EXPECT_EQ(field("NOMBRE").text(), Text(r.name) + Text(std::string(12 - Text(r.name).size(), ' ')));
        EXPECT_DOUBLE_EQ(field("IMPORTE").number(), r.amount);
        EXPECT_EQ(field("IMPORTE").decimals(), 2);
        EXPECT_EQ(field("FECHA").date(), r.date);
        EXPECT_EQ(field("ACTIVO").logical(), r.active);
        EXPECT_EQ(field("NOTAS").text(), Text(r.notes));
        EXPECT_EQ(field("CANTIDAD").integer(), r.qty);
        EXPECT_DOUBLE_EQ(field("MEDIDA").number(), r.amount * 2);
        EXPECT_DOUBLE_EQ(field("PRECIO").number(), r.amount);
        EXPECT_EQ(field("MOMENTO").date(), r.date);
        call("DBSKIP");
    }
    EXPECT_TRUE(call("EOF").logical());
    call("DBCLOSEAREA");

    // The script uses single quotes throughout because the shell gets it inside double quotes.
    // repr() writes the line break of the memo as \r\n, so each record stays on one line of
    // output.
    std::string script = "import dbfread\n"
                         "for r in dbfread.DBF('" +
                         path("tipos.dbf") +
                         "', encoding='cp1252'):\n"
                         "    print('|'.join(repr(v) for v in r.values()))\n";
    std::string out = run(std::string(TEST_PYTHON) + " -c \"" + script + "\" 2>&1");
    // dbfread drops the padding of names and gives None for the empty memo, date and time. 2469.0
    // is 1234.5 doubled, and the currency field arrives as a Decimal.
    EXPECT_EQ(out, "'Peña'|1234.5|1.235|datetime.date(2024, 2, 29)|True|'línea uno\\r\\nlínea dos'|-7|2469.0|"
                   "Decimal('1234.5')|datetime.datetime(2024, 2, 29, 0, 0)\n"
                   "''|-0.25|0.0|None|False|None|2147483647|-0.5|Decimal('-0.25')|None\n");
}

TEST_F(Table, ValuesThatDoNotFitAreErrorsNotAsterisks) {
    call("DBCREATE", {Value(path("n.dbf")), structure({{"N", "N", 5, 2}, {"C", "C", 3, 0}})});
    use("n.dbf");
    call("DBAPPEND");
    // 1000.00 needs seven characters and the field has five. 99.99 below fills it exactly.
    EXPECT_EQ(errorOf([&] { put("N", 1000.0); }), EG_DATAWIDTH);
    EXPECT_EQ(errorOf([&] { put("N", Text("x")); }), EG_DATATYPE);
    put("N", 99.99);
    // Text that is too long is cut without an error, unlike a number: the characters that fit are
    // still right, while a number cut short would be another number.
    put("C", Text("abcdef"));
    EXPECT_DOUBLE_EQ(field("N").number(), 99.99);
    EXPECT_EQ(field("C").text(), "abc");
}

TEST_F(Table, MemoRewritesReuseTheirBlocks) {
    call("DBCREATE", {Value(path("m.dbf")), structure({{"TEXTO", "M", 10, 0}})});
    use("m.dbf");
    call("DBAPPEND");
    put("TEXTO", Text(std::string(300, 'a')));
    call("DBAPPEND");
    put("TEXTO", Text("segundo"));
    // The commit puts the memos into the file, so that the size taken next is a true starting
    // point.
    call("DBCOMMIT");
    auto size = std::filesystem::file_size(path("m.fpt"));
    call("DBGOTO", {1});
    // A memo has an 8-byte header and takes whole 64-byte blocks. 300 characters took five blocks,
    // 200 need four, so the new text goes where the old one was.
    put("TEXTO", Text(std::string(200, 'b'))); // fits the blocks of the first memo
    call("DBGOTO", {2});
    put("TEXTO", Text(std::string(500, 'c'))); // the last memo grows where it is
    call("DBCOMMIT");
    // "segundo" took one block of 64 bytes. 500 characters and the header are 508 bytes, eight
    // blocks or 512 bytes. The file grows by just this difference, so neither rewrite left its old
    // blocks behind.
    EXPECT_EQ(std::filesystem::file_size(path("m.fpt")), size - 64 + 512);
    call("DBGOTO", {1});
    EXPECT_EQ(field("TEXTO").text(), Text(std::string(200, 'b')));
    call("DBGOTO", {2});
    EXPECT_EQ(field("TEXTO").text(), Text(std::string(500, 'c')));
}

TEST_F(Table, ReadsWhatPerlXBaseWrote) {
    // The stream is a temporary that is closed at the end of this statement, so the script is
    // complete before perl runs it.
    std::ofstream(path("w.pl"))
        << "use XBase; my $t = XBase->create(name => '" + path("perl.dbf") +
               "', field_names => ['CODIGO','NOMBRE','SALDO','ALTA','VIP'], field_types => "
               "['C','C','N','D','L'],"
               " field_lengths => [6,20,12,8,1], field_decimals => [0,0,2,0,0]) or die XBase->errstr;"
               " $t->set_record(0, 'A1', 'Ana', 10.5, '20230115', 1);"
               " $t->set_record(1, 'B2', 'Luis', -3, '', 0);"
               " $t->delete_record(1); $t->close;\n";
    // Warnings count as output too, so the test stops here if perl or its module has anything to
    // say.
    ASSERT_EQ(run("perl " + path("w.pl") + " 2>&1"), "");
    use("perl.dbf");
    EXPECT_EQ(call("RECCOUNT").integer(), 2);
    EXPECT_EQ(field("CODIGO").text(), "A1    ");
    EXPECT_DOUBLE_EQ(field("SALDO").number(), 10.5);
    EXPECT_EQ(field("ALTA").date(), Date::fromYmd(2023, 1, 15));
    EXPECT_TRUE(field("VIP").logical());
    EXPECT_FALSE(call("DELETED").logical());
    // XBase numbers records from 0 and we from 1, so its deleted record 1 is our second. It still
    // counts in RECCOUNT and can be read.
    call("DBSKIP");
    EXPECT_TRUE(call("DELETED").logical());
    EXPECT_DOUBLE_EQ(field("SALDO").number(), -3);
    EXPECT_TRUE(field("ALTA").date().empty());
}

TEST_F(Table, FiltersDeletedRelationsPackAndZap) {
    call("DBCREATE", {Value(path("cli.dbf")), structure({{"COD", "C", 3, 0}, {"ZONA", "N", 2, 0}})});
    call("DBCREATE", {Value(path("zon.dbf")), structure({{"NOMBRE", "C", 8, 0}})});
    use("zon.dbf", false, "ZON");
    for (const char* z : {"Norte", "Sur"}) {
        call("DBAPPEND");
        put("NOMBRE", Text(z));
    }
    use("cli.dbf", false, "CLI");
    for (int i = 1; i <= 6; ++i) {
        call("DBAPPEND");
        put("COD", Text("C" + std::to_string(i)));
        // Odd records get zone 2 and even ones zone 1, so the filter on zone 1 lets through 2, 4
        // and 6.
        put("ZONA", i % 2 + 1);
    }
    call("DBGOTO", {2});
    call("DBDELETE");
    // Deleted records are now passed over when moving, which takes record 2 out of the walk as
    // well.
    rt.sets[SET_DELETED] = true;
    // The block reads the selected area, so it gives the zone of CLI when the relation is followed
    // from there. ZON has no order, so the number is taken as a record number: 1 is Norte.
    Block zona = Block::native([this](Args) { return field("ZONA"); });
    call("DBSETRELATION", {Value("ZON"), zona, Value("ZONA")});
    EXPECT_EQ(call("DBRELATION", {Value(1)}).text(), "ZONA");
    EXPECT_EQ(call("DBRSELECT", {Value(1)}).integer(), call("SELECT", {Value("ZON")}).integer());
    EXPECT_EQ(call("DBRELATION", {Value(2)}).text(), "") << "no second relation";
    call("DBSETFILTER",
         {Block::native([this](Args) { return Value(field("ZONA").integer() == 1); }), Value("ZONA = 1")});
    EXPECT_EQ(call("DBFILTER").text(), "ZONA = 1");
    std::vector<long long> seen;
    for (call("DBGOTOP"); !call("EOF").logical(); call("DBSKIP")) {
        seen.push_back(call("RECNO").integer());
        // Filter and relation blocks run on each move; the selected area must be CLI again
        // afterwards.
        EXPECT_EQ(rt.call("ALIAS", {}).text(), "CLI");
        call("DBSELECTAREA", {Value("ZON")});
        EXPECT_EQ(field("NOMBRE").text(), "Norte   ");
        // DBSKIP and EOF work on the selected area, so the loop has to come back to CLI before its
        // next step.
        call("DBSELECTAREA", {Value("CLI")});
    }
    EXPECT_EQ(seen, (std::vector<long long>{4, 6})); // 2 is deleted
    // Filter and SET DELETED are lifted first, so the checks that follow see the records as they
    // lie in the table.
    call("DBCLEARFILTER");
    rt.sets[SET_DELETED] = false;
    call("__DBPACK");
    EXPECT_EQ(call("RECCOUNT").integer(), 5);
    call("DBGOTO", {2});
    // C2 is gone and the records after it have moved up by one.
    EXPECT_EQ(field("COD").text(), "C3 ");
    call("__DBZAP");
    EXPECT_EQ(call("RECCOUNT").integer(), 0);
    EXPECT_TRUE(call("EOF").logical() && call("BOF").logical());
    call("DBCLOSEAREA");
    // An empty table of two fields: 32 bytes of header, 32 for each field, the byte that ends the
    // field list and the end-of-file mark, 98 in all.
    EXPECT_EQ(std::filesystem::file_size(path("cli.dbf")), 32u + 2 * 32 + 1 + 1);
}

TEST_F(Table, SharedUseNeedsLocksAndPackNeedsExclusiveUse) {
    call("DBCREATE", {Value(path("s.dbf")), structure({{"A", "C", 2, 0}})});
    use("s.dbf", true);
    call("DBAPPEND");
    put("A", Text("x1")); // the append locked the new record
    call("DBUNLOCK");
    // Once the lock is given up, a write to a shared table is refused until RLOCK takes it again.
    EXPECT_EQ(errorOf([&] { put("A", Text("x2")); }), EG_UNLOCKED);
    EXPECT_TRUE(call("RLOCK").logical());
    put("A", Text("x2"));
    // The record lock still held from above is not enough for operations that rewrite the whole
    // table.
    EXPECT_EQ(errorOf([&] { call("__DBPACK"); }), EG_SHARED);
    EXPECT_EQ(errorOf([&] { call("__DBZAP"); }), EG_SHARED);
}

TEST_F(Table, CopyToAndAppendFromDbfSdfAndDelimited) {
    call("DBCREATE",
         {Value(path("o.dbf")), structure({{"COD", "C", 4, 0}, {"VALOR", "N", 6, 1}, {"DIA", "D", 8, 0}})});
    use("o.dbf", false, "O");
    for (int i = 1; i <= 3; ++i) {
        call("DBAPPEND");
        put("COD", Text("K" + std::to_string(i)));
        put("VALOR", Value::number(i * 1.5, 6, 1));
        put("DIA", Date::fromYmd(2020, 1, i));
    }
    // The values are 1.5, 3.0 and 4.5, which binary numbers hold exactly, so comparing with 3.0 is
    // reliable. K2 is left out of the copy.
    Block forOdd = Block::native([this](Args) { return Value(field("VALOR").number() != 3.0); });
    call("__DBCOPY", {Value(path("c.dbf")), Array{}, forOdd});
    // The format is the eighth argument; the NILs before it leave the other selections open, and
    // the empty array means all fields.
    call("__DBCOPY",
         {Value(path("c.txt")), Array{}, Value(), Value(), Value(), Value(), Value(), Value("SDF")});
    call("__DBCOPY", {Value(path("d.txt")), Array{Value("COD"), Value("DIA")}, Value(), Value(), Value(),
                      Value(), Value(), Value("DELIMITED")});
    // SDF has no separators, each field takes its full width: "K1  ", then "   1.5" in six places,
    // then the date as eight digits. The file ends with the 0x1A mark, which must not become a
    // record when it is read back below.
    EXPECT_EQ(slurp(path("c.txt")), "K1     1.520200101\r\nK2     3.020200102\r\nK3     4.520200103\r\n\x1A");
    // Delimited text is quoted and loses its padding; dates stand without quotes.
    EXPECT_EQ(slurp(path("d.txt")), "\"K1\",20200101\r\n\"K2\",20200102\r\n\"K3\",20200103\r\n\x1A");
    call("__DBZAP");
    call("__DBAPP", {Value(path("c.dbf"))});
    call("__DBAPP",
         {Value(path("c.txt")), Array{}, Value(), Value(), Value(), Value(), Value(), Value("SDF")});
    call("__DBAPP", {Value(path("d.txt")), Array{Value("COD"), Value("DIA")}, Value(), Value(), Value(),
                     Value(), Value(), Value("DELIMITED")});
    // Two records from the filtered copy and three from each text file.
    EXPECT_EQ(call("RECCOUNT").integer(), 8);
    std::string cods;
    for (call("DBGOTOP"); !call("EOF").logical(); call("DBSKIP"))
        cods += field("COD").text().trimmed().str() + ",";
    EXPECT_EQ(cods, "K1,K3,K1,K2,K3,K1,K2,K3,");
    // Record 5 is the third line of the SDF file, after the two from c.dbf. It shows that the
    // number and the date were cut out at the right columns.
    call("DBGOTO", {5});
    EXPECT_DOUBLE_EQ(field("VALOR").number(), 4.5);
    EXPECT_EQ(field("DIA").date(), Date::fromYmd(2020, 1, 3));
}

} // namespace
} // namespace dbftest

namespace dbftest {
namespace {

// A relation that leads back to its own area, directly or through another, is refused; the
// relations already set go on working.
TEST_F(Table, ARelationCycleIsRefused) {
    call("DBCREATE", {Value(path("a.dbf")), structure({{"N", "N", 3, 0}})});
    call("DBCREATE", {Value(path("b.dbf")), structure({{"N", "N", 3, 0}})});
    for (const char* t : {"a.dbf", "b.dbf"}) {
        use(t);
        for (int i = 1; i <= 3; ++i) {
            call("DBAPPEND");
            // N runs against the record numbers: records 1, 2, 3 hold 3, 2, 1. A relation that is
            // really followed therefore leads to a record with another number than its parent,
            // save for record 2.
            put("N", 4 - i);
        }
    }
    Block n = Block::native([this](Args) { return field("N"); });
    call("DBSELECTAREA", {Value("A")});
    EXPECT_EQ(errorOf([&] { call("DBSETRELATION", {Value("A"), n, Value("N")}); }), EG_ARG);
    call("DBSETRELATION", {Value("B"), n, Value("N")});
    call("DBSELECTAREA", {Value("B")});
    // A already leads to B, so this one would close the circle A, B, A, and moving in either area
    // would never come to an end.
    EXPECT_EQ(errorOf([&] { call("DBSETRELATION", {Value("A"), n, Value("N")}); }), EG_ARG);
    call("DBSELECTAREA", {Value("A")});
    call("DBGOTO", {1});
    call("DBSELECTAREA", {Value("B")});
    // Record 1 of A holds 3, so B stands on record 3. After the skip, record 2 holds 2, and B
    // follows there. The refused relations have not disturbed the one that was set.
    EXPECT_EQ(call("RECNO").integer(), 3);
    call("DBSELECTAREA", {Value("A")});
    call("DBSKIP");
    call("DBSELECTAREA", {Value("B")});
    EXPECT_EQ(call("RECNO").integer(), 2);
}

// A table made again under an old name does not open the index its predecessor left, and a new
// order on it starts a new index.
TEST_F(Table, ATableMadeAgainIgnoresTheOldIndex) {
    call("DBCREATE", {Value(path("t.dbf")), structure({{"COD", "C", 3, 0}})});
    use("t.dbf");
    for (const char* c : {"x", "y", "z"}) {
        call("DBAPPEND");
        put("COD", Text(c));
    }
    call("ORDCREATE", {Value(), Value("VIEJA"), Value("COD"), fieldsKey("COD")});
    call("DBCLOSEAREA");
    // The index file of the first table is still in the folder with the name the new table would
    // look for.
    call("DBCREATE", {Value(path("t.dbf")), structure({{"COD", "C", 3, 0}})});
    use("t.dbf");
    EXPECT_EQ(call("ORDCOUNT").integer(), 0);
    call("DBAPPEND");
    put("COD", Text("q"));
    call("ORDCREATE", {Value(), Value("NUEVA"), Value("COD"), fieldsKey("COD")});
    EXPECT_EQ(call("ORDCOUNT").integer(), 1);
    EXPECT_EQ(call("ORDKEYCOUNT").integer(), 1);
    call("DBCLOSEAREA");
    use("t.dbf");
    EXPECT_EQ(call("ORDCOUNT").integer(), 1);
    // A key of the old table must not turn up in the new tag, even after the bag has been opened
    // from disk.
    EXPECT_FALSE(call("DBSEEK", {Value("x")}).logical());
    EXPECT_TRUE(call("DBSEEK", {Value("q")}).logical());
}

} // namespace
} // namespace dbftest

namespace dbftest {
namespace {

// A table as another program writes it: version byte, code-page mark, fields {name, type, length,
// decimals byte} and records (without the deleted flag).
std::string foreignTable(std::uint8_t version, std::uint8_t codePage,
                         std::vector<std::tuple<std::string, char, int, int>> fields,
                         std::vector<std::string> records) {
    // A header with version 0x30 has 263 more bytes after the mark that ends the field list; they
    // stay zero here.
    bool vfp = version == 0x30;
    std::size_t headerLength = 32 + 32 * fields.size() + 1 + (vfp ? 263 : 0);
    // The first byte of a record is its deleted flag, so lengths and field offsets start at 1.
    int recordLength = 1;
    // For a character field the decimals byte is the high byte of the length: 44 with 1 in the
    // decimals byte is 44 + 256 = 300.
    for (auto& [n, t, l, d] : fields)
        recordLength += l + (t == 'C' ? d * 256 : 0);
    std::string h(headerLength, '\0');
    h[0] = static_cast<char>(version);
    h[1] = 124, h[2] = 1, h[3] = 2;
    // One byte is written for the number of records and the other three stay zero, so the caller
    // must pass fewer than 256.
    h[4] = static_cast<char>(records.size());
    // Lengths are stored low byte first. Six fields with version 0x30 give 32 + 192 + 1 + 263 =
    // 488, written as E8 01.
    h[8] = static_cast<char>(headerLength & 0xFF), h[9] = static_cast<char>(headerLength >> 8);
    h[10] = static_cast<char>(recordLength & 0xFF), h[11] = static_cast<char>(recordLength >> 8);
    h[29] = static_cast<char>(codePage);
    int offset = 1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto& [n, t, l, d] = fields[i];
        std::size_t at = 32 + 32 * i;
        // copy() adds no zero at the end, but the header is filled with zeros already. A name may
        // have ten characters at most to keep one after it.
        n.copy(&h[at], n.size());
        h[at + 11] = t;
        h[at + 12] = static_cast<char>(offset);
        h[at + 16] = static_cast<char>(l);
        h[at + 17] = static_cast<char>(d);
        offset += l + (t == 'C' ? d * 256 : 0);
    }
    h[32 + 32 * fields.size()] = 0x0D;
    // The blank marks the record as not deleted. Each text must have exactly the sum of the field
    // widths, or the records after it would be read out of step.
    for (const std::string& r : records)
        h += " " + r;
    return h + "\x1A";
}

// Null flags, auto-increment, varchar, blob and unknown letters, and character fields over 255:
// the table opens, the null flags stay out of the structure, and the fields that have no value
// here read as their bytes and refuse a change.
TEST_F(Table, ForeignFieldTypesAreReadNotRefused) {
    std::string longText(300, 'x');
    // The strings are made with an explicit length because a plain literal would end at its first
    // zero byte. The parts follow the field list below: 10 + 1 + 4 + 4 + 1 bytes after the 300 of
    // LARGO, 320 in all.
    std::string record = longText + std::string("abc\0\0\0\0\0\0\0", 10) + std::string("\x01", 1) +
                         std::string("\x07\0\0\0", 4) + "BLOB" + "Q";
    std::ofstream(path("f.dbf"), std::ios::binary) << foreignTable(0x30, 0x03,
                                                                   {{"LARGO", 'C', 44, 1},
                                                                    {"VAR", 'V', 10, 0},
                                                                    {"_NULLFLAGS", '0', 1, 0},
                                                                    {"AUTO", '+', 4, 0},
                                                                    {"DATOS", 'W', 4, 0},
                                                                    {"RARO", 'X', 1, 0}},
                                                                   {record});
    use("f.dbf");
    // Six fields are in the file; the null flags are not counted.
    EXPECT_EQ(call("FCOUNT").integer(), 5);
    EXPECT_EQ(field("LARGO").text(), Text(longText));
    // The zeros behind "abc" are part of the value: the whole field is given back as it stands,
    // without working out its real length.
    EXPECT_EQ(field("VAR").text(), Text(std::string("abc\0\0\0\0\0\0\0", 10)));
    EXPECT_EQ(field("AUTO").integer(), 7);
    EXPECT_EQ(field("DATOS").text(), "BLOB");
    EXPECT_EQ(field("RARO").text(), "Q");
    EXPECT_EQ(errorOf([&] { put("VAR", Text("z")); }), EG_UNSUPPORTED);
    // A character field over 255 can be changed like a shorter one. The write must leave the bytes
    // of the other fields alone, which is checked at the end.
    put("LARGO", Text("corto"));
    call("DBAPPEND");
    call("DBCLOSEAREA");
    std::string bytes = slurp(path("f.dbf"));
    // Counted back from the end: one byte for the end-of-file mark and 320 for the last record, so
    // this is the first field byte of the appended record, just behind its deleted flag.
    std::size_t second = bytes.size() - 1 - record.size();
    // The null flags come after LARGO (300) and VAR (10).
    EXPECT_EQ(bytes[second + 300 + 10], '\0'); // a new record has no null flags set
    // One flag byte and 320 field bytes further back lies the first record. What follows its LARGO
    // must be the same bytes as before, though the record was written again.
    EXPECT_EQ(bytes.substr(second - 1 - record.size() + 300, record.size() - 300), record.substr(300));
}

// Tables marked for code page 850 or 437 read and write their accented letters in those code
// pages; 1252 tables keep their bytes.
TEST_F(Table, TheCodePageMarkIsHonoured) {
    struct Case {
        std::uint8_t mark;
        std::string stored; // "Peña ó" as that code page writes it
    } cases[] = {{0x02, "Pe\xA4"
                        "a \xA2"},
                 {0x01, "Pe\xA4"
                        "a \xA2"},
                 {0x03, "Pe\xF1"
                        "a \xF3"}};
    // Marks 0x02 and 0x01 stand for code pages 850 and 437, which have these letters at the same
    // places; 0x03 stands for 1252.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mark));
        std::ofstream(path("c.dbf"), std::ios::binary)
            << foreignTable(0x03, c.mark, {{"NOMBRE", 'C', 6, 0}}, {c.stored});
        use("c.dbf");
        EXPECT_EQ(field("NOMBRE").text(), "Peña ó"_t);
        put("NOMBRE", "Ñú"_t);
        // The table is closed before its bytes are read here and before the next round writes a
        // new file under the same name.
        call("DBCLOSEAREA");
        std::string expected = c.mark == 0x03 ? "\xD1\xFA    " : "\xA5\xA3    ";
        // The text begins after 32 bytes of header, 32 for the one field, the end of the field
        // list and the deleted flag.
        EXPECT_EQ(slurp(path("c.dbf")).substr(32 + 32 + 1 + 1, 6), expected);
    }
}

} // namespace
} // namespace dbftest

namespace dbftest {
namespace {

// APPEND FROM a text file reads it a piece at a time: lines that cross the pieces arrive whole,
// and none is lost at the end.
TEST_F(Table, AppendFromALargeTextFileTakesEveryLine) {
    call("DBCREATE", {Value(path("g.dbf")), structure({{"N", "N", 7, 0}, {"T", "C", 20, 0}})});
    use("g.dbf");
    std::string text;
    constexpr int lines = 150000; // about 4 MB
    for (int i = 1; i <= lines; ++i) {
        char b[40];
        // The columns match the widths of the table, 7 and 20. With the line end a line has 29
        // bytes, so pieces of the file will seldom end where a line does.
        std::snprintf(b, sizeof b, "%7d%-20s\r\n", i, i % 2 ? "impar" : "par largo de verdad");
        text += b;
    }
    std::ofstream(path("g.txt"), std::ios::binary) << text;
    call("__DBAPP",
         {Value(path("g.txt")), Array{}, Value(), Value(), Value(), Value(), Value(), Value("SDF")});
    EXPECT_EQ(call("RECCOUNT").integer(), lines);
    // The number in each line is its record number, so one line lost or split earlier would move
    // all that follow. The first, the last and two neighbours in between are enough to show it.
    for (long long n : {1LL, 37449LL, 37450LL, static_cast<long long>(lines)}) {
        call("DBGOTO", {n});
        EXPECT_EQ(field("N").integer(), n);
    }
}

// Widths out of any range are refused, not wrapped into valid ones.
TEST_F(Table, AbsurdWidthsAreRefused) {
    // 4294967306 is 2^32 + 10 and -4294967286 is 10 - 2^32: cut to 32 bits both would become 10, a
    // valid width. 1e15 is far too wide for any field.
    for (double length : {4294967306.0, -4294967286.0, 1e15}) {
        SCOPED_TRACE(length);
        EXPECT_EQ(errorOf([&] {
                      call("DBCREATE", {Value(path("w.dbf")), Array{Array{"A", "C", length, 0}}});
                  }),
                  EG_CREATE);
    }
    EXPECT_EQ(errorOf([&] {
                  // The same for decimals: 2^32 + 2 would turn into 2, which fits a number of
                  // width 10.
                  call("DBCREATE", {Value(path("w.dbf")), Array{Array{"A", "N", 10, 4294967298.0}}});
              }),
              EG_CREATE);
}

} // namespace
} // namespace dbftest
