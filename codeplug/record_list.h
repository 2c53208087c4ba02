// A doubly linked list of record pointers with a remembered cursor, one list per codeplug table.
// The list links records but does not own them: only DeleteAll frees them. Its nodes' memory
// comes from a NodePool.
#pragma once

#include <new>

#include "codeplug/node_pool.h"

template <class Record>
class CRecordNode {
 public:
  explicit CRecordNode(Record* r) : m_pRecord(r), m_pNext(nullptr), m_pPrev(nullptr) {}
  virtual ~CRecordNode() {}
  CRecordNode(const CRecordNode&) = delete;
  CRecordNode& operator=(const CRecordNode&) = delete;

  Record* m_pRecord;
  CRecordNode* m_pNext;
  CRecordNode* m_pPrev;
};

template <class Record>
class CRecordList {
 public:
  CRecordList();
  virtual ~CRecordList();
  CRecordList(const CRecordList&) = delete;
  CRecordList& operator=(const CRecordList&) = delete;

  int GetCount() const { return m_nCount; }
  CRecordNode<Record>* Append(Record* record);
  // 0-based; null outside the range; moves the cursor to the index.
  Record* GetAt(int index);
  // Frees the node at index (never its record); returns index, or -1 when out of range.
  int RemoveAt(int index);
  // Frees every node, no record.
  void RemoveAll();
  // Frees every record, then every node.
  void DeleteAll();
  CRecordNode<Record>* First();
  CRecordNode<Record>* Last();
  CRecordNode<Record>* Next();
  CRecordNode<Record>* Prev();
  // Walks the cursor from where it stands to index; null when index is out of range.
  Record* SeekTo(int index);
  int CursorIndex() const { return m_nCursor; }

 private:
  CRecordNode<Record>* NewNode(Record* record) {
    return new (m_nodes.Allocate()) CRecordNode<Record>(record);
  }
  void FreeNode(CRecordNode<Record>* node) {
    node->~CRecordNode();
    m_nodes.Deallocate(node);
  }
  // Destroys every node and frees their memory.
  void FreeAllNodes();

  NodePool<CRecordNode<Record>> m_nodes;
  CRecordNode<Record>* m_pCursor;
  int m_nCursor;
  int m_nCount;
  CRecordNode<Record>* m_pHead;
  CRecordNode<Record>* m_pTail;
};

template <class Record>
CRecordList<Record>::CRecordList()
    : m_pCursor(nullptr), m_nCursor(-1), m_nCount(0), m_pHead(nullptr), m_pTail(nullptr) {}

template <class Record>
CRecordList<Record>::~CRecordList() {
  FreeAllNodes();
}

template <class Record>
CRecordNode<Record>* CRecordList<Record>::Append(Record* record) {
  CRecordNode<Record>* node = NewNode(record);
  ++m_nCount;
  if (m_pTail == nullptr) {
    m_pHead = node;
    m_pTail = node;
  } else {
    m_pTail->m_pNext = node;
    node->m_pPrev = m_pTail;
    m_pTail = node;
  }
  return node;
}

template <class Record>
void CRecordList<Record>::FreeAllNodes() {
  for (CRecordNode<Record>* node = m_pHead; node != nullptr;) {
    CRecordNode<Record>* next = node->m_pNext;
    node->~CRecordNode();
    node = next;
  }
  m_nodes.Release();
}

template <class Record>
CRecordNode<Record>* CRecordList<Record>::First() {
  if (m_nCount == 0) return nullptr;
  m_pCursor = m_pHead;
  m_nCursor = 0;
  return m_pCursor;
}

template <class Record>
CRecordNode<Record>* CRecordList<Record>::Last() {
  if (m_nCount == 0) return nullptr;
  m_pCursor = m_pTail;
  m_nCursor = m_nCount - 1;
  return m_pCursor;
}

template <class Record>
CRecordNode<Record>* CRecordList<Record>::Next() {
  if (m_nCursor == -1 || m_pCursor->m_pNext == nullptr) return nullptr;
  m_pCursor = m_pCursor->m_pNext;
  ++m_nCursor;
  return m_pCursor;
}

template <class Record>
CRecordNode<Record>* CRecordList<Record>::Prev() {
  if (m_nCursor == -1 || m_pCursor->m_pPrev == nullptr) return nullptr;
  m_pCursor = m_pCursor->m_pPrev;
  --m_nCursor;
  return m_pCursor;
}

template <class Record>
Record* CRecordList<Record>::SeekTo(int index) {
  if (index < 0 || index >= m_nCount) return nullptr;
  if (m_nCursor == -1) First();
  while (m_nCursor < index) Next();
  while (m_nCursor > index) Prev();
  return m_pCursor->m_pRecord;
}

template <class Record>
Record* CRecordList<Record>::GetAt(int index) {
  if (m_nCount == 0 || index < 0 || index >= m_nCount) return nullptr;
  if (m_nCursor == -1) {
    First();
    while (m_nCursor < index) Next();
    return m_pCursor->m_pRecord;
  }
  return SeekTo(index);
}

template <class Record>
int CRecordList<Record>::RemoveAt(int index) {
  if (index < 0 || index >= m_nCount) return -1;
  SeekTo(index);
  CRecordNode<Record>* node = m_pCursor;
  if (m_nCount == 1) {
    m_pHead = nullptr;
    m_pTail = nullptr;
    m_pCursor = nullptr;
    m_nCursor = -1;
  } else if (node == m_pTail) {
    m_pTail = node->m_pPrev;
    m_pTail->m_pNext = nullptr;
    m_pCursor = m_pTail;
    m_nCursor = index - 1;
  } else if (node == m_pHead) {
    m_pHead = node->m_pNext;
    m_pHead->m_pPrev = nullptr;
    m_pCursor = m_pHead;
    m_nCursor = 0;
  } else {
    node->m_pPrev->m_pNext = node->m_pNext;
    node->m_pNext->m_pPrev = node->m_pPrev;
    m_pCursor = node->m_pNext;
    m_nCursor = index;
  }
  --m_nCount;
  FreeNode(node);
  return index;
}

template <class Record>
void CRecordList<Record>::RemoveAll() {
  if (m_nCount < 1) return;
  FreeAllNodes();
  m_pHead = nullptr;
  m_pTail = nullptr;
  m_pCursor = nullptr;
  m_nCount = 0;
  m_nCursor = -1;
}

template <class Record>
void CRecordList<Record>::DeleteAll() {
  if (m_nCount < 1) return;
  for (CRecordNode<Record>* node = m_pHead; node != nullptr; node = node->m_pNext) {
    delete node->m_pRecord;
    node->m_pRecord = nullptr;
  }
  RemoveAll();
}
