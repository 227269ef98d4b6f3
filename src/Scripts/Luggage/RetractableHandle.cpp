/*
 * Swaps the two models of a handle by one flag, the closed one while retracted, else the opened
 * one; a missing model is skipped.
 */
#include "Scripts/Luggage/RetractableHandle.h"

ENGINE_REGISTER(RetractableHandle);

void RetractableHandle::Describe(Schema<RetractableHandle>& schema) {
    schema.Field("openedMesh", &RetractableHandle::openedMesh)
        .Field("closedMesh", &RetractableHandle::closedMesh);
}

void RetractableHandle::SetRetracted(bool value) {
    retracted = value;
    if (openedMesh) openedMesh->SetActive(!retracted);
    if (closedMesh) closedMesh->SetActive(retracted);
}
