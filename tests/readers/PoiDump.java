// Prints every cell of .xls workbooks, as read by Apache POI HSSF, as JSON on standard output:
// {"FILE": {"sheets": [{"name": N, "cells": [[row, column, value], ...]}]}, ...}
// A number is printed with enough digits to give back the same double; a text as a JSON string.
import java.io.File;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import org.apache.poi.hssf.usermodel.HSSFWorkbook;
import org.apache.poi.poifs.filesystem.POIFSFileSystem;
import org.apache.poi.ss.usermodel.Cell;
import org.apache.poi.ss.usermodel.Row;
import org.apache.poi.ss.usermodel.Sheet;

public class PoiDump {
  private static String quote(String s) {
    StringBuilder b = new StringBuilder("\"");
    for (int i = 0; i < s.length(); ++i) {
      char c = s.charAt(i);
      if (c == '"' || c == '\\') {
        b.append('\\').append(c);
      } else if (c >= 0x20 && c < 0x7F) {
        b.append(c);
      } else {
        b.append(String.format("\\u%04x", (int) c));
      }
    }
    return b.append('"').toString();
  }

  private static String value(Cell cell) {
    switch (cell.getCellType()) {
      case NUMERIC:
        return Double.toString(cell.getNumericCellValue());
      case STRING:
        return quote(cell.getStringCellValue());
      case BLANK:
        return null;
      default:
        return "{\"unexpected\": " + quote(cell.getCellType().toString()) + "}";
    }
  }

  private static void dump(String path, StringBuilder out) throws Exception {
    try (POIFSFileSystem fs = new POIFSFileSystem(new File(path), true);
        HSSFWorkbook book = new HSSFWorkbook(fs.getRoot(), true)) {
      out.append(quote(new File(path).getName())).append(": {\"sheets\": [");
      for (int s = 0; s < book.getNumberOfSheets(); ++s) {
        Sheet sheet = book.getSheetAt(s);
        out.append(s > 0 ? ",\n" : "\n").append("{\"name\": ").append(quote(sheet.getSheetName()));
        out.append(", \"cells\": [");
        boolean first = true;
        for (Row row : sheet) {
          for (Cell cell : row) {
            String v = value(cell);
            if (v == null) continue;
            out.append(first ? "\n" : ",\n");
            first = false;
            out.append('[').append(cell.getRowIndex()).append(", ");
            out.append(cell.getColumnIndex()).append(", ").append(v).append(']');
          }
        }
        out.append("]}");
      }
      out.append("]}");
    }
  }

  public static void main(String[] args) throws Exception {
    StringBuilder out = new StringBuilder("{");
    for (int i = 0; i < args.length; ++i) {
      if (i > 0) out.append(",\n");
      dump(args[i], out);
    }
    out.append("}\n");
    PrintStream ps = new PrintStream(System.out, true, StandardCharsets.UTF_8);
    ps.print(out);
  }
}
